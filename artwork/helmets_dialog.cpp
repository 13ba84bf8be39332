// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/helmets_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtMath>
#include <vector>

#include "document/defaults.h"
#include "platform/files.h"
#include "ui/file_chooser.h"
#include "ui/form_builders.h"
#include "ui/interaction.h"
#include "ui/path_text.h"
#include "ui/windows1252.h"

namespace kelvo::artwork {

namespace {

// Shows the drivers' helmets beside their names, lets the user rearrange them with the mouse, and
// loads or saves the whole bitmap or a single helmet. A file passes through ReadBitmap into
// editor_, which holds the images and the mouse state; ShowDisplay then puts the editor's display
// image, enlarged by zoom_, on the label. Mouse points go the other way and are divided by zoom_
// before the editor sees them. Saving asks the editor to bring its file image or single image up
// to date before the bytes are written. OK writes the bitmap first and stores its path in the
// document after that.
constexpr int NameWidth = 150;
constexpr int NameHeight = 15;
constexpr int PathEditWidth = 420;
constexpr const char* SaveQuestion =
    QT_TRANSLATE_NOOP("kelvo::artwork::THelmetsDlg", "Do you want to save changes?");
constexpr const char* BitmapSuffix = ".bmp";

// No more than the largest helmets picture, and one byte to tell a larger
// file by.
Result<files::Bytes> ReadPictureFile(const std::string& path) {
    return files::ReadFile(path, pictures::LargestHelmetPictureFile + 1);
}

// A driver's name as a file name: what no file name may hold becomes '_'.
QString SingleHelmetFileName(const QString& driver, int helmet) {
    QString name = driver.trimmed();
    // Control characters and separators are replaced one for one, so "A/B" gives "A_B.bmp" and
    // cannot lead into another folder.
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
    }
    // A blank name, which trimming has emptied, and the two folder names would make no usable file
    // name. They fall back on the helmet's number counted from 1: helmet 0 gives "Helmet 1.bmp".
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) {
        name = QStringLiteral("Helmet %1").arg(helmet + 1);
    }
    return name + QLatin1String(BitmapSuffix);
}

// The width of a column of the drivers' names: the usual, or the longest
// name's in the font in use.
int NameColumnWidth(const QFontMetrics& metrics, const SettingsDocument& doc) {
    int width = NameWidth;
    // The names are stored as Windows-1252 bytes and are decoded before measuring, so the width is
    // that of the text the labels will show.
    for (const auto& name : doc.DriverNames) {
        width = std::max(width, metrics.size(0, ui::FromWindows1252(name.Text())).width());
    }
    return width;
}

// How far apart, in picture pixels, two helmets one above the other are.
int HelmetSpacing() { return pictures::DisplayCellPlace(1).Y - pictures::DisplayCellPlace(0).Y; }

// How many times its pixels the picture is shown: once, or where a name in
// the font in use is taller than the helmets' spacing, as many whole times
// as give every name a row of its own beside its helmet.
// The height a name's text takes in the widget's font.
int NameTextHeight(const QWidget& widget) {
    return widget.fontMetrics().size(0, QStringLiteral("X")).height();
}

// The spacing is first brought to screen size, then the zoom is rounded up to a whole number. With
// a scaled spacing of 20, text 15 high gives 0.75 and so zoom 1, while text 26 high gives 1.3 and
// so zoom 2. The lower bound of 1 also keeps the later divisions by the zoom valid.
int PictureZoom(const QWidget& widget) {
    const qreal spacing = HelmetSpacing() * PictureScale(widget);
    return std::max(1, qCeil(NameTextHeight(widget) / spacing));
}

// Every pixel a block of zoom x zoom pixels of its colour.
pictures::BmpImage Zoomed(const pictures::BmpImage& image, int zoom) {
    if (zoom == 1) return image;
    pictures::ColorTable colours{};
    // Only the entries the image has are copied; the rest of the table stays zero.
    for (std::size_t entry = 0; entry < image.ColorCount(); ++entry) {
        std::copy_n(
            image.ColorEntry(entry).begin(), pictures::ColorEntrySize,
            colours.begin() + static_cast<std::ptrdiff_t>(entry * pictures::ColorEntrySize));
    }
    // The enlarged picture gets the same colour table, so pixel values can be carried over as they
    // are and still mean the same colours.
    pictures::BmpImage zoomed =
        pictures::BmpImage::Blank({image.Width() * zoom, image.Height() * zoom}, colours);
    for (int y = 0; y < zoomed.Height(); ++y) {
        for (int x = 0; x < zoomed.Width(); ++x) {
            // Integer division picks the source pixel: at zoom 3, columns 0 to 2 read column 0 and
            // columns 3 to 5 read column 1.
            zoomed.SetPixel({x, y}, image.PixelAt({x / zoom, y / zoom}));
        }
    }
    return zoomed;
}

// The names of one column, each level with its helmet's cell.
QWidget* NameColumn(QWidget* parent, std::array<QLabel*, pictures::HelmetCount>& names, int first,
                    Qt::Alignment alignment, int topOffset, int width, int zoom) {
    auto* column = new QWidget(parent);
    // The picture may be shown larger than its pixels on a scaled screen.
    const qreal scale = PictureScale(*column) * zoom;
    // A row 20 pixels high, or the font's height where that is more, but
    // never taller than the helmets' spacing, so that rows never overlap.
    const int rowHeight = std::min(std::max(NameHeight + 6, NameTextHeight(*column)),
                                   qFloor(HelmetSpacing() * scale));
    // As high as the scaled picture plus its panel's frame above and below, so that the rows line
    // up with the picture inside the frame.
    column->setFixedSize(width,
                         qRound(pictures::HelmetsDisplaySize.Height * scale) + 2 * topOffset);
    for (int s = 0; s < pictures::HelmetsPerDisplayColumn; ++s) {
        // The helmet's index over both columns: the left one starts at 0, the right one at
        // HelmetsPerDisplayColumn. The same index picks the cell, the label's slot and, in
        // FormShow, the driver's name.
        const int h = first + s;
        auto* label = new QLabel(column);
        label->setObjectName(QStringLiteral("Label%1").arg(h + 2));
        label->setAlignment(alignment | Qt::AlignVCenter);
        // A row of 20 pixels centred on the 15-pixel cell.
        const int cellMiddle = qRound(
            (pictures::DisplayCellPlace(h).Y + NameHeight * zoom / 2 / static_cast<qreal>(zoom)) *
            scale);
        // Half the row is taken off the cell's middle. For a cell at 0 with zoom 2 on an unscaled
        // screen the middle is 7.5 * 2 = 15, so a row 24 high starts 3 pixels below topOffset.
        label->setGeometry(0, topOffset + cellMiddle - rowHeight / 2, width, rowHeight);
        names[static_cast<std::size_t>(h)] = label;
    }
    return column;
}

}  // namespace

THelmetsDlg::THelmetsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      HelmetsEB(ui::Make<QLineEdit>(this, "HelmetsEB")),
      HelmetsImg(ui::Make<PictureLabel>(this, "HelmetsImg")),
      LoadHelmetsSB(ui::MakeButton(this, "LoadHelmetsSB", tr("Load all helmets"))),
      SaveHelmetsSB(ui::MakeButton(this, "SaveHelmetsSB", tr("Save all helmets"))),
      LoadHelmetSB(ui::MakeButton(this, "LoadHelmetSB", tr("Load single helmet"))),
      SaveHelmetSB(ui::MakeButton(this, "SaveHelmetSB", tr("Save single helmet"))),
      OpenDialog1(ui::MakeFileChooser(this, {.ObjectName = "OpenDialog1",
                                             .Accept = QFileDialog::AcceptOpen,
                                             .Files = QFileDialog::ExistingFile,
                                             .NameFilters = {tr(HelmetsFilter)}})),
      SaveDialog1(ui::MakeFileChooser(this, {.ObjectName = "SaveDialog1",
                                             .Accept = QFileDialog::AcceptSave,
                                             .Files = QFileDialog::AnyFile,
                                             .NameFilters = {tr(HelmetsFilter)}})),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("THelmetsDlg"));
    setWindowTitle(tr("Helmets"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The path keeps its letter case: this file system tells them apart.
    // Its length is checked in bytes when it is used, not cut as typed.
    HelmetsEB->setFixedWidth(PathEditWidth);
    // This one binding ties the edit to the document's HelmetsBitmap field: FormShow fills the
    // edit through it and OKClick stores the path through it.
    bindings_.Add(ui::PathBinding{HelmetsEB, nullptr, ui::TextFieldOf("HelmetsBitmap")});
    // Needed before ShowDisplay and the name columns, which must agree on one zoom, and before any
    // mouse point is divided by it.
    zoom_ = PictureZoom(*this);
    ShowDisplay();

    QFrame* panel = PicturePanel(this, HelmetsImg, "Panel1");
    // The picture starts inside the panel's frame, so the name columns are moved down by the same
    // width.
    const int frame = panel->frameWidth();

    auto* pathRow = new QHBoxLayout;
    auto* pathLabel = new QLabel(tr("Helmets bitmap:"), this);
    pathLabel->setBuddy(HelmetsEB);
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(HelmetsEB);
    pathRow->addStretch();

    auto* picture = new QHBoxLayout;
    picture->setSpacing(6);
    // Both columns get one width, measured from the names the document holds when the dialog is
    // built.
    const int namesWidth = NameColumnWidth(fontMetrics(), doc_);
    picture->addWidget(NameColumn(this, Names, 0, Qt::AlignRight, frame, namesWidth, zoom_));
    picture->addWidget(panel, 0, Qt::AlignTop);
    picture->addWidget(NameColumn(this, Names, pictures::HelmetsPerDisplayColumn, Qt::AlignLeft,
                                  frame, namesWidth, zoom_));

    auto* fileButtons = new QGridLayout;
    fileButtons->addWidget(LoadHelmetsSB, 0, 0);
    fileButtons->addWidget(SaveHelmetsSB, 0, 1);
    fileButtons->addWidget(LoadHelmetSB, 1, 0);
    fileButtons->addWidget(SaveHelmetSB, 1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(fileButtons);
    bottom->addLayout(
        ui::ButtonRow(this, {ui::OkButton("OK"), ui::CancelButton("BitBtn1")}, {&OK, &BitBtn1}), 1);
    // Item 1 is the row with OK and Cancel, added after the file buttons. A change in the order of
    // the two would align the wrong layout.
    bottom->setAlignment(bottom->itemAt(1)->layout(), Qt::AlignBottom);

    ui::FormColumn(this, {pathRow, picture, bottom});

    connect(HelmetsImg, &PictureLabel::Pressed, this,
            [this](QPoint point, Qt::MouseButton) { HelmetsImgClick(point); });
    connect(HelmetsImg, &PictureLabel::Moved, this, &THelmetsDlg::HelmetsImgMouseMove);
    connect(HelmetsImg, &PictureLabel::Released, this,
            [this](QPoint, Qt::MouseButton) { HelmetsImgMouseUp(); });
    connect(HelmetsImg, &PictureLabel::DoubleClicked, this,
            [this](QPoint) { HelmetsImgDblClick(); });
    // Both load buttons share one slot, as do both save buttons; the slot tells them apart by
    // sender().
    connect(LoadHelmetsSB, &QPushButton::clicked, this, &THelmetsDlg::LoadHelmetsSBClick);
    connect(LoadHelmetSB, &QPushButton::clicked, this, &THelmetsDlg::LoadHelmetsSBClick);
    connect(SaveHelmetsSB, &QPushButton::clicked, this, &THelmetsDlg::SaveHelmetsSBClick);
    connect(SaveHelmetSB, &QPushButton::clicked, this, &THelmetsDlg::SaveHelmetsSBClick);
    connect(OK, &QPushButton::clicked, this, &THelmetsDlg::OKClick);
    connect(BitBtn1, &QPushButton::clicked, this, &THelmetsDlg::reject);
}

void THelmetsDlg::FormShow() {
    // A new editor drops whatever an earlier showing left behind, such as helmets moved and then
    // cancelled.
    editor_ = pictures::HelmetsEditor();
    const std::string path = doc_.HelmetsBitmap.Text();
    bindings_.Show(doc_);
    // A path that names no file leaves the picture empty; OK then makes
    // the file.
    if (!path.empty() && files::IsRegularFile(path)) {
        // ReadBitmap reports a failure itself. The dialog still opens then, with the editor as new
        // and the path in the edit.
        if (std::optional<pictures::BmpImage> image = ReadBitmap(path, Scope::AllHelmets)) {
            editor_.ReplaceFileImage(std::move(*image));
            // Must follow ReplaceFileImage: the helmets are taken from the file image just handed
            // over.
            editor_.LoadHelmets();
        }
    }
    for (std::size_t h = 0; h < Names.size(); ++h) {
        Names[h]->setText(ui::FromWindows1252(doc_.DriverNames[h].Text()));
    }
    ShowDisplay();
}

void THelmetsDlg::ShowDisplay() { HelmetsImg->Show(Zoomed(editor_.DisplayImage(), zoom_)); }

void THelmetsDlg::HelmetsImgClick(QPoint point) {
    // The point counts pixels of the enlarged picture. At zoom 2, (31, 8) is picture pixel (15,
    // 4).
    editor_.Press({point.x() / zoom_, point.y() / zoom_});
    ShowDisplay();
}

void THelmetsDlg::HelmetsImgMouseMove(QPoint point) {
    // Movement with no button held changes nothing, so the picture is not enlarged and drawn again
    // for it.
    if (!editor_.MouseDown()) return;
    editor_.Move({point.x() / zoom_, point.y() / zoom_});
    ShowDisplay();
}

void THelmetsDlg::HelmetsImgMouseUp() {
    editor_.Release();
    ShowDisplay();
}

void THelmetsDlg::HelmetsImgDblClick() {
    Load(Scope::OneHelmet);
    // Runs after the chooser has closed, and also when the user cancelled it or the file could not
    // be read.
    editor_.DoubleClicked();
}

void THelmetsDlg::LoadHelmetsSBClick() {
    // sender() is set only while a signal is calling the slot. Called directly, the slot takes the
    // scope of all helmets.
    Load(sender() == LoadHelmetSB ? Scope::OneHelmet : Scope::AllHelmets);
}

void THelmetsDlg::SaveHelmetsSBClick() {
    Save(sender() == SaveHelmetSB ? Scope::OneHelmet : Scope::AllHelmets);
}

std::string THelmetsDlg::EditPath() const {
    return ui::EditedPath(HelmetsEB->text(), doc_.HelmetsBitmap.Text());
}

void THelmetsDlg::PrepareChooser(QFileDialog& chooser) const {
    const std::string path = EditPath();
    // Without an existing file to point at, the chooser keeps the folder and name it already has.
    if (path.empty() || !files::IsRegularFile(path)) return;
    const QFileInfo file(ui::ShownPath(path));
    chooser.setDirectory(file.absolutePath());
    chooser.selectFile(file.fileName());
}

void THelmetsDlg::PrepareSingleHelmetChooser() {
    const int helmet = editor_.Selected();
    QString name = SingleHelmetFileName(
        ui::FromWindows1252(doc_.DriverNames[static_cast<std::size_t>(helmet)].Text()), helmet);
    const std::string sheet = EditPath();
    const QFileInfo sheetFile(ui::ShownPath(sheet));
    // A driver may bear the bitmap's own name.
    if (!sheet.empty() && name.compare(sheetFile.fileName(), Qt::CaseInsensitive) == 0) {
        // A single helmet must not be offered the name of the whole bitmap, or it would replace
        // all the helmets. Beside "Team.bmp", helmet 3 of a driver called "team" is offered as
        // "Team helmet 4.bmp". The comparison ignores case because some file systems do.
        name = SingleHelmetFileName(
            QStringLiteral("%1 helmet %2").arg(sheetFile.completeBaseName()).arg(helmet + 1),
            helmet);
    }
    // Only the folder comes from the bitmap's path; the file name stays the one made from the
    // driver's name.
    if (!sheet.empty() && files::IsRegularFile(sheet)) {
        SaveDialog1->setDirectory(sheetFile.absolutePath());
    }
    SaveDialog1->selectFile(name);
}

bool THelmetsDlg::FitsPathField(const std::string& path) {
    // The message is shown here, so callers need only stop when this returns false.
    if (const std::optional<QString> tooLong = ui::PathTooLongMessage(path)) {
        ui::CurrentInteraction().ShowError(this, *tooLong);
        return false;
    }
    return true;
}

// A chosen path must fit the document's path field whole, or the file
// written would not be the one the settings name.
std::optional<QString> THelmetsDlg::ChoosePath(QFileDialog& chooser) {
    const std::optional<QString> chosen = ui::CurrentInteraction().ChooseFile(chooser);
    // A path that is too long ends like a cancelled chooser, with no value, so callers have one
    // case to handle.
    if (chosen && !FitsPathField(ui::PathBytes(*chosen))) return std::nullopt;
    return chosen;
}

void THelmetsDlg::Load(Scope scope) {
    // The chooser can take the mouse release that would end a press. Without this, the next
    // movement over the picture could count as a drag.
    editor_.ClearMouseDown();
    PrepareChooser(*OpenDialog1);
    const std::optional<QString> chosen = ChoosePath(*OpenDialog1);
    if (!chosen) return;
    std::optional<pictures::BmpImage> image = ReadBitmap(ui::PathBytes(*chosen), scope);
    // The editor is touched only after the file was read and accepted, so a bad file leaves the
    // helmets on show as they were.
    if (!image) return;
    if (scope == Scope::AllHelmets) {
        editor_.ReplaceFileImage(std::move(*image));
        editor_.LoadHelmets();
        // Loading all helmets makes this file the one OK will write and store. A single helmet's
        // file is just a source, so that branch leaves the path alone.
        HelmetsEB->setText(*chosen);
    } else {
        editor_.ReplaceSingleImage(std::move(*image));
        editor_.LoadHelmet();
    }
    ShowDisplay();
}

void THelmetsDlg::Save(Scope scope) {
    if (scope == Scope::AllHelmets) {
        PrepareChooser(*SaveDialog1);
    } else {
        PrepareSingleHelmetChooser();
    }
    const std::optional<QString> chosen = ChoosePath(*SaveDialog1);
    if (!chosen) return;
    const std::string path = ui::PathBytes(*chosen);
    if (scope == Scope::AllHelmets) {
        // The path changes only when the file it names was written.
        if (WriteHelmets(path)) HelmetsEB->setText(*chosen);
    } else if (MayWriteSingleHelmetOver(path)) {
        // SaveHelmet has to come before SingleImage is read, so that the image written is that of
        // the current helmet. The result of the write is not needed, since WriteBitmap reports a
        // failure and nothing here depends on it.
        editor_.SaveHelmet();
        WriteBitmap(path, editor_.SingleImage());
    }
}

std::optional<pictures::BmpImage> THelmetsDlg::ReadBitmap(const std::string& path, Scope scope) {
    const Result<files::Bytes> read = ReadPictureFile(path);
    if (!read) {
        ui::CurrentInteraction().ShowError(
            this, tr("Cannot read the file %1:\r\n%2")
                      .arg(ui::ShownPath(path), QString::fromStdString(read.Error().Text)));
        return std::nullopt;
    }
    // The scope decides the size the picture must have: that of the whole sheet or that of one
    // helmet.
    const pictures::Size wanted =
        scope == Scope::AllHelmets ? pictures::HelmetsFileSize : pictures::HelmetSize;
    Result<pictures::BmpImage> picture = pictures::ReadHelmetPicture(*read, wanted);
    if (!picture) {
        ui::CurrentInteraction().ShowError(
            this, tr(scope == Scope::AllHelmets ? NotAHelmetsBitmap : NotAHelmetBitmap) +
                      QStringLiteral("\r\n") + ui::ShownPath(path) + QStringLiteral("\r\n") +
                      QString::fromStdString(picture.Error().Text));
        return std::nullopt;
    }
    // The picture is moved out of the local result, which ends here, rather than copied.
    return std::move(*picture);
}

bool THelmetsDlg::MayWriteHelmetsOver(const std::string& path) {
    // With no regular file at the path there is nothing to ask about.
    if (!files::IsRegularFile(path)) return true;
    const Result<files::Bytes> read = ReadPictureFile(path);
    QString reason;
    if (!read) {
        reason = tr("It cannot be read: %1.").arg(QString::fromStdString(read.Error().Text));
    } else {
        const Result<pictures::BmpImage> picture =
            pictures::ReadHelmetPicture(*read, pictures::HelmetsFileSize);
        // Writing over another helmets bitmap needs no question, as this is what OK does each time
        // it saves to the same path. A file of any other kind, or one that cannot be read, is
        // replaced only after a Yes.
        if (picture) return true;
        reason = QString::fromStdString(picture.Error().Text);
    }
    return ui::CurrentInteraction().AskYesNo(
               this, tr("The file\r\n%1\r\nis not a helmets bitmap. %2\r\n"
                        "Do you want to write the helmets bitmap over it?")
                         .arg(ui::ShownPath(path), reason)) == ui::Answer::Yes;
}

bool THelmetsDlg::MayWriteSingleHelmetOver(const std::string& path) {
    if (!files::IsRegularFile(path)) return true;
    const Result<files::Bytes> read = ReadPictureFile(path);
    // The reverse of MayWriteHelmetsOver: here a whole helmets bitmap is what raises the question,
    // because one helmet would replace 28. A file that cannot be read raises none.
    if (!read || !pictures::IsHelmetsSheet(*read)) return true;
    return ui::CurrentInteraction().AskYesNo(
               this, tr("The file\r\n%1\r\nholds the 28 helmets of a helmets bitmap.\r\n"
                        "Do you want to write a single helmet over it?")
                         .arg(ui::ShownPath(path))) == ui::Answer::Yes;
}

bool THelmetsDlg::WriteHelmets(const std::string& path) {
    // False stands both for a refusal and for a failed write; either way callers leave the path in
    // the edit unchanged.
    if (!MayWriteHelmetsOver(path)) return false;
    editor_.SaveHelmets();
    return WriteBitmap(path, editor_.FileImage());
}

bool THelmetsDlg::WriteBitmap(const std::string& path, const pictures::BmpImage& image) {
    const Result<void> written = files::WriteFileAtomically(path, image.Bytes());
    if (!written) {
        ui::CurrentInteraction().ShowError(
            this, tr("Cannot write the file %1:\r\n%2")
                      .arg(ui::ShownPath(path), QString::fromStdString(written.Error().Text)));
    }
    return written.Ok();
}

void THelmetsDlg::OKClick() {
    std::string path = EditPath();
    if (!path.empty()) {
        // A path that does not fit, a refusal or a failed write keeps the dialog open with the
        // user's work in it. The bitmap is written on each OK, even if no helmet was changed.
        if (!FitsPathField(path) || !WriteHelmets(path)) return;
    } else {
        switch (ui::CurrentInteraction().AskYesNoCancel(this, tr(SaveQuestion))) {
            case ui::Answer::Yes: {
                PrepareChooser(*SaveDialog1);
                if (const std::optional<QString> chosen = ChoosePath(*SaveDialog1)) {
                    path = ui::PathBytes(*chosen);
                    if (!WriteHelmets(path)) return;
                    // The binding stores what the edit holds, so the chosen path must be there
                    // before Accept runs below.
                    HelmetsEB->setText(*chosen);
                }
                break;
            }
            case ui::Answer::No:
                // Closes the dialog without writing a bitmap; the path stays empty and the
                // editor's helmets are dropped at the next FormShow.
                break;
            case ui::Answer::Cancel:
                return;
        }
    }
    // Comes last so that the document takes the path only after the steps above have not stopped
    // OK. If the binding is not accepted, the dialog stays open.
    if (bindings_.Accept(this, doc_, state_)) accept();
}

}  // namespace kelvo::artwork
