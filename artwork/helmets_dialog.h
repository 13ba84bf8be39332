// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helmets: the 28 drivers' helmets of the helmets bitmap beside the drivers'
// names, rearranged by dragging one helmet onto another, loaded and saved
// whole or one at a time. OK writes the helmets bitmap and keeps its path
// in the document.
//
// A path, typed or chosen, is used only when it fits the document's path
// field whole. Writing the helmets over a file that is no helmets bitmap,
// or a single helmet over one that is, asks first, with No as the default.
//
// The images and the rules of the mouse live in pictures::HelmetsEditor;
// this dialog shows the display image and passes the mouse in.

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>
#include <string>

#include "artwork/picture_view.h"
#include "document/settings_document.h"
#include "pictures/helmet_sheet.h"
#include "ui/bindings.h"
#include "ui/form_dialog.h"

namespace kelvo::artwork {

inline constexpr const char* HelmetsFilter =
    QT_TRANSLATE_NOOP("kelvo::artwork::THelmetsDlg", "Bitmap (*.bmp)");
inline constexpr const char* NotAHelmetsBitmap = QT_TRANSLATE_NOOP(
    "kelvo::artwork::THelmetsDlg", "The file is not a 256 \u00d7 180 bitmap with 256 colours.");
inline constexpr const char* NotAHelmetBitmap = QT_TRANSLATE_NOOP(
    "kelvo::artwork::THelmetsDlg", "The file is not a 74 \u00d7 15 bitmap with 256 colours.");

class THelmetsDlg : public ui::FormDialog {
    Q_OBJECT
public:
    THelmetsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state);

    const pictures::HelmetsEditor& Editor() const { return editor_; }
    // The helmets bitmap's path, stored on OK once the bitmap is written.
    const ui::BindingTable& Bindings() const { return bindings_; }

    QLineEdit* HelmetsEB;
    PictureLabel* HelmetsImg;
    // Label2..Label29 at [0..27]: the names of drivers 1..28.
    std::array<QLabel*, pictures::HelmetCount> Names{};
    QPushButton* LoadHelmetsSB;
    QPushButton* SaveHelmetsSB;
    QPushButton* LoadHelmetSB;
    QPushButton* SaveHelmetSB;
    QPushButton* OK = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;

public slots:
    void FormShow() override;
    void LoadHelmetsSBClick();
    void SaveHelmetsSBClick();
    void OKClick();

private:
    enum class Scope { AllHelmets, OneHelmet };

    void HelmetsImgClick(QPoint point);
    void HelmetsImgMouseMove(QPoint point);
    void HelmetsImgMouseUp();
    void HelmetsImgDblClick();
    void Load(Scope scope);
    void Save(Scope scope);
    void ShowDisplay();
    // The path's bytes as the edit holds them: the stored ones while it
    // shows those.
    std::string EditPath() const;
    void PrepareChooser(QFileDialog& chooser) const;
    // A single helmet is offered a name of its own, beside the helmets
    // bitmap, so that accepting the offer cannot replace the bitmap.
    void PrepareSingleHelmetChooser();
    std::optional<QString> ChoosePath(QFileDialog& chooser);
    // The path fits the document's path field; else the user is told.
    bool FitsPathField(const std::string& path);
    // The file's picture when it can be read and has the size the scope
    // needs; else the file and the reason are shown and nullopt returned.
    std::optional<pictures::BmpImage> ReadBitmap(const std::string& path, Scope scope);
    // Whether the helmets bitmap may be written to the path: nothing is
    // there, a helmets bitmap is, or the user says Yes to replacing what is.
    bool MayWriteHelmetsOver(const std::string& path);
    // Whether one helmet may be written to the path: the user says Yes
    // before a helmets bitmap is replaced by it.
    bool MayWriteSingleHelmetOver(const std::string& path);
    // Asks before the helmets bitmap is written to the path, then writes.
    bool WriteHelmets(const std::string& path);
    bool WriteBitmap(const std::string& path, const pictures::BmpImage& image);

    SettingsDocument& doc_;
    WorkingState& state_;
    ui::BindingTable bindings_;
    pictures::HelmetsEditor editor_;
    // How many times its pixels the picture is shown (see PictureZoom).
    int zoom_ = 1;
};

}  // namespace kelvo::artwork
