#pragma once
// Shows the bytes of an 8-bit picture and passes the mouse on in picture
// coordinates. The picture's bytes stay where they are kept (the core);
// this widget only turns them into something shown.

#include <QImage>
#include <QLabel>
#include <QString>
#include <optional>

class QFrame;

#include "pictures/bmp_image.h"

namespace kelvo::artwork {

// An indexed image with the picture's pixels and colour table.
QImage ToQImage(const pictures::BmpImage& image);

// A picture built into the program (":/artwork/NAME"); it must be there,
// as the build puts it there.
pictures::BmpImage BuiltInPicture(const QString& name);

class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent);

    // Rebuilds what is shown from the bytes, the whole picture at once.
    void Show(const pictures::BmpImage& image);

signals:
    void Pressed(QPoint point, Qt::MouseButton button);
    void Moved(QPoint point);
    void Released(QPoint point, Qt::MouseButton button);
    // Comes before the Pressed of the double-click's second press.
    void DoubleClicked(QPoint point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A sunken panel around a picture, as the dialogs show their pictures.
QFrame* PicturePanel(QWidget* parent, PictureLabel* picture, const char* objectName);

}  // namespace kelvo::artwork
