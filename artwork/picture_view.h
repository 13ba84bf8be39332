// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the bytes of an 8-bit picture and passes the mouse on in picture
// coordinates. The picture's bytes stay where they are kept (the core);
// this widget only turns them into something shown.

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <optional>

class QFrame;

#include "pictures/bmp_image.h"

namespace kelvo::artwork {

// An indexed image with the picture's pixels and colour table.
QImage ToQImage(const pictures::BmpImage& image);

// How many device pixels wide and high one picture pixel is shown at a
// screen's device pixel ratio: a whole number, so that every picture pixel
// is a block of one colour.
int PixelFactor(qreal devicePixelRatio);
// How many of a widget's own pixels one picture pixel takes on its screen.
qreal PictureScale(const QWidget& widget);
// The image as shown at that ratio: each pixel a block of PixelFactor
// device pixels, nothing blended, its pixel ratio set to fit.
QPixmap ShownPixmap(const QImage& image, qreal devicePixelRatio);

// A picture built into the program (":/artwork/NAME"); it must be there,
// as the build puts it there.
pictures::BmpImage BuiltInPicture(const QString& name);

// The mouse is passed on in picture pixels, whatever the scale the picture
// is shown at.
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
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPoint PicturePoint(const QMouseEvent& event) const;
};

// A sunken panel around a picture, as the dialogs show their pictures.
QFrame* PicturePanel(QWidget* parent, PictureLabel* picture, const char* objectName);

}  // namespace kelvo::artwork
