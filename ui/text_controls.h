// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edits for document texts: a line edit limited to its field's capacity and
// to Windows-1252, and a multi-line memo with the same rules whose limit
// counts a line break as the two bytes ("\r\n") it takes in the document.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>
#include <string_view>

namespace kelvo::ui {

// Sets the maximum length and installs the Windows-1252 validator.
void SetupTextEdit(QLineEdit* edit, int maxLength);
void SetEditBytes(QLineEdit* edit, std::string_view bytes);
std::string EditBytes(const QLineEdit* edit);

class LimitedMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LimitedMemo(int maxBytes, QWidget* parent = nullptr);

    // Document bytes, "\r\n" breaks, in and out.
    void SetBytes(std::string_view bytes);
    std::string Bytes() const;

signals:
    // The text changed and the change was kept (also when set by SetBytes).
    void Change();

private:
    void OnTextChanged();

    int maxBytes_;
    QString accepted_;
    bool restoring_ = false;
};

}  // namespace kelvo::ui
