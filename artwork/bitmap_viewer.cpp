// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/bitmap_viewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

#include "pictures/jam_conversion.h"
#include "pictures/jam_repaint.h"
#include "platform/paths.h"
#include "ui/form_builders.h"
#include "ui/interaction.h"
#include "ui/path_text.h"

namespace kelvo::artwork {

namespace {
constexpr QSize OkSize(78, 25);
// Distance from the window's bottom edge to the top of OK: with a height of 25, the button leaves
// 35 pixels free below it.
constexpr int OkFromBottom = 60;
constexpr QPoint PictureAt(15, 15);
// Between the picture and the game's view, and above the entries' lines.
constexpr int Gap = 15;
constexpr QSize SaveSize(120, 25);
constexpr int ButtonGap = 8;
const QColor EntryOutline(255, 255, 0);
const QColor CrowdedOutline(255, 0, 0);
}  // namespace

TBitmapDlg::TBitmapDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Image1(new QLabel(this)),
      Bevel1(new QFrame(this)),
      OKBtn(new QPushButton(QCoreApplication::translate("Buttons", "OK"), this)),
      BitBtn1(new QPushButton(QCoreApplication::translate("Buttons", "Cancel"), this)),
      GameImage(new QLabel(this)),
      EntriesLbl(new QLabel(this)),
      SaveBtn(new QPushButton(tr("&Save as picture..."), this)),
      SaveDialog1(ui::MakeFileChooser(
          this, {.ObjectName = "SaveDialog1",
                 .Accept = QFileDialog::AcceptSave,
                 .Files = QFileDialog::AnyFile,
                 .NameFilters = {tr("PNG (*.png)"), ui::FilterText(ui::BitmapFilter)},
                 .DefaultSuffix = QStringLiteral("png")})) {
    setObjectName(QStringLiteral("TBitmapDlg"));
    setWindowTitle(tr("Bitmap Viewer"));
    setModal(false);
    Image1->setObjectName(QStringLiteral("Image1"));
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    GameImage->setObjectName(QStringLiteral("GameImage"));
    EntriesLbl->setObjectName(QStringLiteral("EntriesLbl"));
    SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    EntriesLbl->setTextFormat(Qt::RichText);
    EntriesLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EntriesLbl->setWordWrap(true);
    SaveBtn->resize(ui::ButtonWidthFor(SaveBtn, SaveSize.width()), SaveSize.height());
    // Hidden explicitly, because showing the dialog would otherwise show these children too.
    // Arrange also relies on it: it makes room for the entries' lines only when their label is not
    // hidden.
    GameImage->hide();
    EntriesLbl->hide();
    SaveBtn->hide();
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Bevel1 is created after Image1 and would be stacked above it; lowered, it frames the picture
    // from behind.
    Bevel1->lower();
    OKBtn->resize(ui::ButtonWidthFor(OKBtn, OkSize.width()), OkSize.height());
    OKBtn->setDefault(true);
    BitBtn1->setGeometry(-200, -200, ui::ButtonWidthFor(BitBtn1, 75), 25);
    connect(OKBtn, &QPushButton::clicked, this, &TBitmapDlg::hide);
    connect(BitBtn1, &QPushButton::clicked, this, &TBitmapDlg::BitBtn1Click);
    connect(SaveBtn, &QPushButton::clicked, this, &TBitmapDlg::SaveBtnClick);
    // The kind of picture written follows the name's ending, so a bare name
    // takes the ending of the kind the player chose in the list.
    connect(SaveDialog1, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        // Takes the first pattern of the filter, so "PNG (*.png)" gives "png". A filter without
        // such a pattern leaves the suffix as it was.
        const QRegularExpressionMatch ending =
            QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
        if (ending.hasMatch()) SaveDialog1->setDefaultSuffix(ending.captured(1));
    });
}

void TBitmapDlg::BitBtn1Click() { hide(); }

namespace {

// A JAM file shows as the game paints it; any other file as the image
// plugins read it. The reason is empty when the picture could be read.
QImage ReadPicture(const QString& path, QString& reason) {
    if (path.endsWith(QStringLiteral(".jam"), Qt::CaseInsensitive)) {
        const Result<pictures::BmpImage> jam = pictures::ReadJamPicture(ui::PathBytes(path));
        if (!jam) {
            reason = QString::fromStdString(jam.Error().Text);
            return {};
        }
        const auto bytes = jam->Bytes();
        // The format is named because the bytes come from memory, with no file name to go by. The
        // result is decoded into pixels of its own and does not refer to the bytes.
        return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    }
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull()) reason = reader.errorString();
    return picture;
}

}  // namespace

namespace {

bool IsJamName(const QString& path) {
    return path.endsWith(QStringLiteral(".jam"), Qt::CaseInsensitive);
}

QImage ImageOf(const pictures::BmpImage& bitmap) {
    const auto bytes = bitmap.Bytes();
    return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
}

bool Crowded(const pictures::EntryReduction& reduced, const pictures::JamEntry& entry) {
    // An exact fit is not crowded: 16 colours in 16 slots pass, 17 do not.
    return reduced.ColorsBefore > entry.PaletteSize;
}

// An entry with more colours than slots: what the game's own tool refuses.
QString EntryLine(const pictures::EntryReduction& reduced, const pictures::JamEntry& entry) {
    if (Crowded(reduced, entry)) {
        return TBitmapDlg::tr("#%1: %2 colours, %3 slots, reduced with a mean colour error of %4")
            .arg(reduced.Entry)
            .arg(reduced.ColorsBefore)
            .arg(entry.PaletteSize)
            .arg(reduced.MeanError, 0, 'f', 4);
    }
    return TBitmapDlg::tr("#%1: %2 colours in %3 slots, mean colour error %4")
        .arg(reduced.Entry)
        .arg(reduced.ColorsBefore)
        .arg(entry.PaletteSize)
        .arg(reduced.MeanError, 0, 'f', 4);
}

struct GameView {
    QImage Picture;
    QString Lines;  // rich text
};

// The repainted JAM as the game paints it, every entry outlined, and the
// lines of the entries the reduction touched.
GameView ViewOf(const pictures::RepaintPreview& preview) {
    // QPainter cannot paint on an 8-bit indexed image, so the decoded bitmap is turned into 32-bit
    // pixels before the outlines are drawn on it.
    GameView view{
        ImageOf(pictures::JamToBitmap(preview.Jam).Bitmap).convertToFormat(QImage::Format_RGB32),
        {}};
    const std::vector<pictures::JamEntry> entries = preview.Jam.Entries();
    // Entries that no reduction mentions stay false here and so get the ordinary outline.
    std::vector<bool> crowded(entries.size(), false);
    QStringList lines;
    for (const pictures::EntryReduction& reduced : preview.Reductions) {
        // Reductions number the entries from 1 and the vector from 0: entry 3 is entries[2]. The
        // number must lie between 1 and the entry count; nothing here checks it.
        const pictures::JamEntry& entry = entries[reduced.Entry - 1];
        crowded[reduced.Entry - 1] = Crowded(reduced, entry);
        // Escaped before the span is put around it, so that only the markup added here acts as
        // markup in the rich-text label.
        const QString line = EntryLine(reduced, entry).toHtmlEscaped();
        lines.append(crowded[reduced.Entry - 1] ? QStringLiteral("<span style=\"color:#c00000\">") +
                                                      line + QStringLiteral("</span>")
                                                : line);
    }
    QPainter painter(&view.Picture);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        painter.setPen(crowded[i] ? CrowdedOutline : EntryOutline);
        // A one-pixel pen draws the right and bottom edges at x + width and y + height, hence the
        // - 1: an entry at X 10 with a width of 20 is outlined from column 10 to column 29 and
        // does not spill into its neighbour.
        painter.drawRect(entries[i].X, entries[i].Y, entries[i].Width - 1, entries[i].Height - 1);
    }
    for (const std::string& warning : preview.Warnings)
        lines.append(QString::fromStdString(warning).toHtmlEscaped());
    // Warnings count as lines too, so this stands alone, when there was neither a reduction nor a
    // warning.
    if (lines.isEmpty()) lines.append(TBitmapDlg::tr("Every entry keeps its colours."));
    view.Lines = lines.join(QStringLiteral("<br>"));
    return view;
}

}  // namespace

bool TBitmapDlg::ShowBitmap(const QString& path) {
    QString reason;
    // Read into a local first: the members change only after the picture is known to be good,
    // which is what keeps the earlier picture on view after a failure.
    const QImage picture = ReadPicture(path, reason);
    if (picture.isNull()) {
        ui::CurrentInteraction().ShowError(
            parentWidget() != nullptr ? parentWidget() : this,
            tr("Cannot show the picture %1:\r\n%2").arg(path, reason));
        return false;
    }
    // jam_ is what SaveBtnClick converts, and Arrange shows the save button only while it is set.
    // For any other kind of picture it must be emptied, or the button would still offer the JAM
    // shown before.
    jam_ = IsJamName(path) ? path : QString();
    Image1->setPixmap(QPixmap::fromImage(picture));
    GameImage->clear();
    GameImage->hide();
    EntriesLbl->clear();
    EntriesLbl->hide();
    // A default QSize is invalid (-1 by -1), which Arrange reads as "no game view".
    Arrange(picture.size(), {});
    return true;
}

bool TBitmapDlg::ShowForJam(const QString& path, const QString& jamPath) {
    // Without a JAM there is nothing to compare, and a JAM is already shown as the game paints it,
    // so both cases take the plain view.
    if (jamPath.isEmpty() || IsJamName(path)) return ShowBitmap(path);
    QString reason;
    const QImage picture = ReadPicture(path, reason);
    // ShowBitmap reads the file again and reports the failure, so the error box is worded in one
    // place.
    if (picture.isNull()) return ShowBitmap(path);
    // The save button offers the JAM the picture is meant for: SaveBtnClick converts that file,
    // not the picture or the repainted preview shown beside it.
    jam_ = jamPath;
    Image1->setPixmap(QPixmap::fromImage(picture));
    pictures::PictureOptions reduce;
    reduce.Reduce = true;
    const Result<pictures::RepaintPreview> preview =
        pictures::PreviewRepaint(ui::PathBytes(path), ui::PathBytes(jamPath), reduce);
    // Stays invalid when the preview fails, so that Arrange leaves out the right-hand picture but
    // still places the reason below.
    QSize game;
    if (preview) {
        const GameView view = ViewOf(*preview);
        GameImage->setPixmap(QPixmap::fromImage(view.Picture));
        GameImage->show();
        EntriesLbl->setText(view.Lines);
        game = view.Picture.size();
    } else {
        GameImage->clear();
        GameImage->hide();
        // The label shows rich text, so a "<" or "&" in the message has to be escaped to appear as
        // itself.
        EntriesLbl->setText(ui::ShownPath(preview.Error().Text).toHtmlEscaped());
    }
    // Must come before Arrange, which skips a hidden label. True is returned even when the preview
    // failed, since the picture itself is on view.
    EntriesLbl->show();
    Arrange(picture.size(), game);
    return true;
}

// One picture keeps the viewer's classic measures; the game's view goes
// to its right and the entries' lines below both, the window grown by
// what they take.
void TBitmapDlg::Arrange(QSize picture, QSize game) {
    // For two pictures of 256 by 256, width becomes 256 + 15 + 256 = 527 and height stays 256. The
    // frame then starts at (10, 10) and measures 537 by 266, and the window is 557 wide and 346
    // high before the entries' lines are added.
    Image1->setGeometry(QRect(PictureAt, picture));
    int width = picture.width();
    int height = picture.height();
    if (game.isValid()) {
        GameImage->setGeometry(QRect(PictureAt + QPoint(width + Gap, 0), game));
        width += Gap + game.width();
        height = std::max(height, game.height());
    }
    // Set before the text can widen the layout, so the frame fits the pictures and not the lines
    // below them.
    Bevel1->setGeometry(PictureAt.x() - BevelMargin / 2, PictureAt.y() - BevelMargin / 2,
                        width + BevelMargin, height + BevelMargin);
    int lines = 0;
    // isVisibleTo asks whether the label would show along with the dialog. isVisible would be
    // false while the dialog itself is still hidden, as on the first call.
    if (EntriesLbl->isVisibleTo(this)) {
        // OK is centred with the save button to its right, so the width must cover the save button
        // on both sides. At 120 and 78 pixels the minimum is 318 and the window 348: OK starts at
        // 135, and the save button runs from 221 to 341.
        width = std::max(width, 2 * SaveBtn->width() + OKBtn->width());
        lines = EntriesLbl->heightForWidth(width);
        EntriesLbl->setGeometry(PictureAt.x(), PictureAt.y() + height + Gap, width, lines);
        lines += Gap;
    }
    // The size has to be fixed before the buttons move, because their places are worked out from
    // the new width and height. OK then lies 15 pixels below the picture or the last line: at a
    // height of 256 without lines, its top is 346 - 60 = 286 and the picture ends at 271.
    setFixedSize(width + ViewerExtraWidth, height + lines + ViewerExtraHeight);
    OKBtn->move(this->width() / 2 - OKBtn->width() / 2, this->height() - OkFromBottom);
    SaveBtn->setVisible(!jam_.isEmpty());
    SaveBtn->move(OKBtn->x() + OKBtn->width() + ButtonGap, OKBtn->y());
    show();
    raise();
    activateWindow();
}

void TBitmapDlg::SaveBtnClick() {
    if (jam_.isEmpty()) return;
    const std::string jam = ui::PathBytes(jam_);
    const std::string folder(paths::FolderPart(jam));
    if (!folder.empty()) SaveDialog1->setDirectory(ui::ShownPath(folder));
    const std::optional<QString> chosen = ui::CurrentInteraction().ChooseFile(*SaveDialog1);
    // No value means the chooser was cancelled, and nothing is written.
    if (!chosen) return;
    const Result<pictures::JamConversion> saved =
        pictures::ConvertJamToBitmap(jam, ui::PathBytes(*chosen));
    if (!saved) {
        ui::CurrentInteraction().ShowError(this, ui::ShownPath(saved.Error().Text));
    }
}

}  // namespace kelvo::artwork
