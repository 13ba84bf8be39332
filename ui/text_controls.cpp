// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_controls.h"

#include <QTextCursor>
#include <algorithm>

#include "ui/windows1252.h"

namespace kelvo::ui {

namespace {

// Moves text between Windows-1252 bytes and Qt's controls, and holds a memo to a byte limit.
// LimitedMemo checks each change in OnTextChanged and either stores the text in accepted_ or puts
// accepted_ back. Bytes reads accepted_, with line breaks widened here to the document's two-byte
// form.
QString ToDocumentBreaks(const QString& text) {
    QString document = text;
    document.replace(QChar('\n'), QStringLiteral("\r\n"));
    return document;
}

}  // namespace

void SetupTextEdit(QLineEdit* edit, int maxLength) {
    edit->setMaxLength(maxLength);
    edit->setValidator(new Windows1252Validator(edit));
}

void SetEditBytes(QLineEdit* edit, std::string_view bytes) {
    edit->setText(FromWindows1252(bytes));
}

std::string EditBytes(const QLineEdit* edit) { return ToWindows1252(edit->text()); }

LimitedMemo::LimitedMemo(int maxBytes, QWidget* parent)
    : QPlainTextEdit(parent), maxBytes_(maxBytes) {
    connect(this, &QPlainTextEdit::textChanged, this, &LimitedMemo::OnTextChanged);
}

void LimitedMemo::SetBytes(std::string_view bytes) {
    QString text = FromWindows1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // This emits textChanged, so loaded text goes through the same check as typing and reaches
    // accepted_ that way.
    setPlainText(text);
}

std::string LimitedMemo::Bytes() const { return ToWindows1252(ToDocumentBreaks(accepted_)); }

void LimitedMemo::OnTextChanged() {
    if (restoring_) {
        return;
    }
    const QString text = toPlainText();
    // Windows-1252 uses one byte a character, so the length after widening is the byte count:
    // "ab\nc" counts as 5.
    const bool fits = ToDocumentBreaks(text).size() <= maxBytes_;
    if (fits && std::all_of(text.begin(), text.end(), IsWindows1252)) {
        accepted_ = text;
        emit Change();
        return;
    }
    // Refuse the edit as a limited edit box refuses a key: the text goes back
    // to what it was and the cursor to where the refused input began.
    const int cursorAfter = textCursor().position();
    // With "abcd" accepted and an x refused after the b, the cursor is at 3 and the text grew by
    // 1, giving 2.
    const int insertStart =
        std::clamp(cursorAfter - static_cast<int>(text.size() - accepted_.size()), 0,
                   static_cast<int>(accepted_.size()));
    // Restoring the text emits textChanged again; the flag makes that nested call return at once.
    restoring_ = true;
    setPlainText(accepted_);
    restoring_ = false;
    QTextCursor cursor = textCursor();
    cursor.setPosition(insertStart);
    setTextCursor(cursor);
}

}  // namespace kelvo::ui
