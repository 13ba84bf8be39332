#include "artwork/picture_view.h"

#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>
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
    pictures::BmpReadResult result = pictures::BmpImage::Read(data);
    Q_ASSERT(result.Image.has_value());
    return result.Image ? std::move(*result.Image)
                        : pictures::BmpImage::Blank({1, 1}, pictures::ColorTable{});
}

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
}

void PictureLabel::Show(const pictures::BmpImage& image) {
    setPixmap(QPixmap::fromImage(ToQImage(image)));
    setFixedSize(image.Width(), image.Height());
}

void PictureLabel::mousePressEvent(QMouseEvent* event) {
    emit Pressed(event->position().toPoint(), event->button());
}

void PictureLabel::mouseMoveEvent(QMouseEvent* event) { emit Moved(event->position().toPoint()); }

void PictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    emit Released(event->position().toPoint(), event->button());
}

// The toolkit reports a double click in place of the second press; it is
// passed on as the double click followed by that press.
void PictureLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    emit DoubleClicked(event->position().toPoint());
    mousePressEvent(event);
}

QFrame* PicturePanel(QWidget* parent, PictureLabel* picture, const char* objectName) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(panel);
    const int frame = panel->frameWidth();
    layout->setContentsMargins(frame, frame, frame, frame);
    layout->addWidget(picture);
    return panel;
}

}  // namespace kelvo::artwork
