// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/picture_view.h"

#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QtMath>
#include <vector>

// Outside every namespace: the macro declares the resource's initialiser
// where it stands.
static void RegisterArtworkResources() { Q_INIT_RESOURCE(artwork); }

namespace kelvo::artwork {

QImage ToQImage(const pictures::BmpImage& image) {
    QImage shown(image.Width(), image.Height(), QImage::Format_Indexed8);
    QList<QRgb> colors;
    for (std::size_t j = 0; j < image.ColorCount(); ++j) {
        const auto entry = image.ColorEntry(j);
        colors.push_back(qRgb(entry[2], entry[1], entry[0]));
    }
    // A short colour table still gives every index a colour.
    while (colors.size() < static_cast<qsizetype>(pictures::PaletteEntries))
        colors.push_back(qRgb(0, 0, 0));
    shown.setColorTable(colors);
    for (int y = 0; y < image.Height(); ++y) {
        const auto row = image.PaddedRow(y);
        std::copy_n(row.begin(), image.Width(), shown.scanLine(y));
    }
    return shown;
}

pictures::BmpImage BuiltInPicture(const QString& name) {
    RegisterArtworkResources();
    QFile file(QStringLiteral(":/artwork/") + name);
    const bool opened = file.open(QIODevice::ReadOnly);
    Q_ASSERT(opened);
    const QByteArray bytes = file.readAll();
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    Result<pictures::BmpImage> result = pictures::BmpImage::Read(data);
    Q_ASSERT(result.Ok());
    return result ? std::move(*result) : pictures::BmpImage::Blank({1, 1}, pictures::ColorTable{});
}

int PixelFactor(qreal devicePixelRatio) { return std::max(1, qRound(devicePixelRatio)); }

qreal PictureScale(const QWidget& widget) {
    return PixelFactor(widget.devicePixelRatioF()) / widget.devicePixelRatioF();
}

QPixmap ShownPixmap(const QImage& image, qreal devicePixelRatio) {
    const int factor = PixelFactor(devicePixelRatio);
    QPixmap shown = QPixmap::fromImage(
        image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    shown.setDevicePixelRatio(devicePixelRatio);
    return shown;
}

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
}

void PictureLabel::Show(const pictures::BmpImage& image) {
    const qreal ratio = devicePixelRatioF();
    const QPixmap shown = ShownPixmap(ToQImage(image), ratio);
    setPixmap(shown);
    setFixedSize(qCeil(shown.width() / ratio), qCeil(shown.height() / ratio));
}

// Drawn as it is, without the smoothing the toolkit turns on at a
// fractional scale, which would blur the pixels.
void PictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QPointF(0, 0), pixmap());
}

QPoint PictureLabel::PicturePoint(const QMouseEvent& event) const {
    const qreal toPicture = devicePixelRatioF() / PixelFactor(devicePixelRatioF());
    const QPointF point = event.position() * toPicture;
    return {qFloor(point.x()), qFloor(point.y())};
}

void PictureLabel::mousePressEvent(QMouseEvent* event) {
    emit Pressed(PicturePoint(*event), event->button());
}

void PictureLabel::mouseMoveEvent(QMouseEvent* event) { emit Moved(PicturePoint(*event)); }

void PictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    emit Released(PicturePoint(*event), event->button());
}

// The toolkit reports a double click in place of the second press; it is
// passed on as the double click followed by that press.
void PictureLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    emit DoubleClicked(PicturePoint(*event));
    mousePressEvent(event);
}

QFrame* PicturePanel(QWidget* parent, PictureLabel* picture, const char* objectName) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The frame hugs the picture; what room is left goes beside the frame.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A layout already keeps inside its widget's frame.
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    return panel;
}

}  // namespace kelvo::artwork
