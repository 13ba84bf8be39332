#include "artwork/bitmap_viewer.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include "pictures/jam_conversion.h"
#include "ui/interaction.h"
#include "ui/path_text.h"

namespace kelvo::artwork {

namespace {
constexpr QSize OkSize(78, 25);
constexpr int OkHalfWidth = 39;
constexpr int OkFromBottom = 60;
constexpr QPoint PictureAt(15, 15);
}  // namespace

TBitmapDlg::TBitmapDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Image1(new QLabel(this)),
      Bevel1(new QFrame(this)),
      OKBtn(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn1(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("TBitmapDlg"));
    setWindowTitle(QStringLiteral("Bitmap Viewer"));
    setModal(false);
    Image1->setObjectName(QStringLiteral("Image1"));
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->lower();
    OKBtn->resize(OkSize);
    OKBtn->setDefault(true);
    BitBtn1->setGeometry(-200, -200, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &TBitmapDlg::hide);
    connect(BitBtn1, &QPushButton::clicked, this, &TBitmapDlg::BitBtn1Click);
}

void TBitmapDlg::BitBtn1Click() { hide(); }

namespace {

// A JAM file shows as the game paints it; any other file as the image
// plugins read it. The reason is empty when the picture could be read.
QImage ReadPicture(const QString& path, QString& reason) {
    if (path.endsWith(QStringLiteral(".jam"), Qt::CaseInsensitive)) {
        const pictures::JamPicture jam = pictures::ReadJamPicture(ui::PathBytes(path));
        if (!jam.Bitmap) {
            reason = QString::fromStdString(jam.Error);
            return {};
        }
        const auto bytes = jam.Bitmap->Bytes();
        return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    }
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull()) reason = reader.errorString();
    return picture;
}

}  // namespace

bool TBitmapDlg::ShowBitmap(const QString& path) {
    QString reason;
    const QImage picture = ReadPicture(path, reason);
    if (picture.isNull()) {
        ui::CurrentInteraction().ShowError(
            parentWidget() != nullptr ? parentWidget() : this,
            QStringLiteral("Cannot show the picture %1:\r\n%2").arg(path, reason));
        return false;
    }
    const QSize size = picture.size();
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->setGeometry(QRect(PictureAt, size));
    Bevel1->setGeometry(PictureAt.x() - BevelMargin / 2, PictureAt.y() - BevelMargin / 2,
                        size.width() + BevelMargin, size.height() + BevelMargin);
    setFixedSize(size.width() + ViewerExtraWidth, size.height() + ViewerExtraHeight);
    OKBtn->move(width() / 2 - OkHalfWidth, height() - OkFromBottom);
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace kelvo::artwork
