// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's file and folder choosers, made in one place: Qt's own
// chooser, not the platform's, so that every chooser looks and behaves the
// same and tests can drive it; each is kept by its window and remembers its
// folder between uses.
//
// Its name field may hold a pattern, as the program's open and save
// choosers preset it ("*.kvd;*.kvt"). Accepting while the field still holds
// a pattern is no choice of a file: the chooser stays open instead of
// returning a path named after the pattern. When the chooser closes, it
// closes whole: the name field's completion list goes with it.

#include <QFileDialog>
#include <QStringList>

namespace kelvo::ui {

class PatternFileDialog : public QFileDialog {
    Q_OBJECT
public:
    using QFileDialog::QFileDialog;

    static bool IsPattern(const QString& fileName);

    void done(int result) override;

protected:
    void accept() override;
};

struct FileChooserSettings {
    const char* ObjectName = "";
    QFileDialog::AcceptMode Accept = QFileDialog::AcceptOpen;
    QFileDialog::FileMode Files = QFileDialog::ExistingFile;
    QString Title = {};  // empty: Qt's own for the accept mode
    QStringList NameFilters = {};
    QString DefaultSuffix = {};
    // The filter shown first; empty for the first of NameFilters.
    QString SelectedFilter = {};
};

// The filters of every chooser of a texture's picture: the game tool's own
// bitmaps, and every picture the converter reduces to the game's colours
// (PNG, and bitmaps in true colour), which the chooser shows first. The
// names are shown translated, through FilterText.
inline constexpr const char* BitmapFilter = QT_TRANSLATE_NOOP("FileChooser", "Bitmap (*.bmp)");
inline constexpr const char* TexturePictureFilter =
    QT_TRANSLATE_NOOP("FileChooser", "Picture (*.bmp *.png)");
QString FilterText(const char* filter);
QStringList TexturePictureFilters();

// A chooser owned by parent. A folder chooser has Files = Directory and
// shows folders only.
PatternFileDialog* MakeFileChooser(QWidget* parent, const FileChooserSettings& settings);

}  // namespace kelvo::ui
