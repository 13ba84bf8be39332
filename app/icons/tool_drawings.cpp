// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/icons/tool_drawings.h"

#include <QPainter>
#include <QPainterPath>

namespace kelvo::app {

namespace {

// Paints the small square pictures of the tool bar and the extension buttons with QPainter. A
// picture function normally makes a Drawing, paints through its Painter and returns what Finish
// hands over; SaveAsPicture instead paints over a finished SavePicture. The table at the end pairs
// the functions with the names under which the build writes their pixels.
const QColor Outline(40, 40, 40);

// A transparent square and a painter on it that draws in pixel centres.
class Drawing {
public:
    Drawing() : image_(ToolPictureSide, ToolPictureSide, QImage::Format_ARGB32_Premultiplied) {
        // A new QImage holds undefined pixels, which would show wherever nothing is painted.
        image_.fill(Qt::transparent);
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing);
        // A line of width 1 at x = 3 now covers 3.0 to 4.0, exactly one pixel column. Unshifted it
        // would cover 2.5 to 3.5, and antialiasing would blur it over two.
        painter_.translate(0.5, 0.5);
        painter_.setPen(QPen(Outline, 1));
    }
    QPainter& Painter() { return painter_; }
    // Ends the painting before the image is given out, so call it once and last.
    QImage Finish() {
        painter_.end();
        return image_;
    }

private:
    // Declared before painter_ so that it is destroyed after it: a painter must not outlive the
    // image it paints on.
    QImage image_;
    QPainter painter_;
};

// A sheet of paper with its top right corner folded.
QImage NewPicture() {
    Drawing drawing;
    QPainter& painter = drawing.Painter();
    QPainterPath sheet;
    sheet.moveTo(3, 1);
    sheet.lineTo(9, 1);
    sheet.lineTo(13, 5);
    sheet.lineTo(13, 14);
    sheet.lineTo(3, 14);
    sheet.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    painter.setBrush(QColor(210, 210, 210));
    painter.drawPolygon(QPolygonF({QPointF(9, 1), QPointF(9, 5), QPointF(13, 5)}));
    return drawing.Finish();
}

// An open folder.
QImage OpenPicture() {
    Drawing drawing;
    QPainter& painter = drawing.Painter();
    painter.setBrush(QColor(214, 170, 60));
    painter.drawPolygon(QPolygonF({QPointF(1, 3), QPointF(5, 3), QPointF(6, 4), QPointF(12, 4),
                                   QPointF(12, 13), QPointF(1, 13)}));
    painter.setBrush(QColor(250, 210, 100));
    // Painted after the back, whose lower part it covers; both share the bottom edge at y = 13.
    painter.drawPolygon(
        QPolygonF({QPointF(3, 7), QPointF(15, 7), QPointF(12, 13), QPointF(1, 13)}));
    return drawing.Finish();
}

// A floppy disk.
QImage SavePicture() {
    Drawing drawing;
    QPainter& painter = drawing.Painter();
    painter.setBrush(QColor(60, 100, 170));
    painter.drawRoundedRect(QRectF(1, 1, 13, 13), 1, 1);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4, 1, 7, 5));
    painter.setBrush(QColor(190, 190, 190));
    painter.drawRect(QRectF(4, 9, 7, 5));
    return drawing.Finish();
}

// The save picture with a pen across its corner.
QImage SaveAsPicture() {
    QImage image = SavePicture();
    // A new painter takes over nothing from the Drawing: antialiasing, pen and brush are set
    // again, and without the half-pixel shift whole numbers here mean pixel corners.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Outline, 1));
    painter.setBrush(QColor(250, 200, 40));
    QPainterPath pen;
    pen.moveTo(15, 6);
    pen.lineTo(7, 14);
    pen.lineTo(5, 15);
    pen.lineTo(6, 13);
    pen.lineTo(14, 5);
    pen.closeSubpath();
    painter.drawPath(pen);
    painter.end();
    return image;
}

// A small cog wheel.
QImage ConfigurePicture() {
    Drawing drawing;
    QPainter& painter = drawing.Painter();
    // Together with the shift of 0.5 this puts the origin at (8, 8), the middle of the 16 pixels,
    // so the teeth turn about the centre.
    painter.translate(7.5, 7.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 100, 115));
    for (int tooth = 0; tooth < 8; ++tooth) {
        // Each tooth reaches from 3.5 to 7.5 off the centre. The disc of radius 5 painted
        // afterwards hides the inner ends, and eight turns of 45 degrees close the circle.
        painter.drawRect(QRectF(-1.5, -7.5, 3, 4));
        painter.rotate(45);
    }
    painter.drawEllipse(QPointF(0, 0), 5, 5);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0, 0), 2, 2);
    return drawing.Finish();
}

// A red disc with a white cross.
QImage ExitPicture() {
    Drawing drawing;
    QPainter& painter = drawing.Painter();
    painter.setPen(QPen(QColor(150, 20, 20), 1));
    painter.setBrush(QColor(210, 50, 40));
    painter.drawEllipse(QPointF(7, 7), 6.5, 6.5);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4.5, 4.5), QPointF(9.5, 9.5));
    painter.drawLine(QPointF(9.5, 4.5), QPointF(4.5, 9.5));
    return drawing.Finish();
}

// Two chevrons pointing right, or down.
QImage ExtensionPicture(bool down) {
    Drawing drawing;
    QPainter& painter = drawing.Painter();
    if (down) {
        // Points are rotated first and moved second, so (x, y) lands on (15 - y, x): the tip (7,
        // 7.5) goes to (7.5, 7), below its two ends at y = 4.
        painter.translate(ToolPictureSide - 1, 0);
        painter.rotate(90);
    }
    painter.setPen(QPen(Outline, 1.5));
    for (const qreal x : {4.0, 8.0}) {
        painter.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 3, 7.5), QPointF(x, 11)}));
    }
    return drawing.Finish();
}

// The table's function pointers take no argument, hence one wrapper for each direction.
QImage ExtensionRightPicture() { return ExtensionPicture(false); }
QImage ExtensionDownPicture() { return ExtensionPicture(true); }

}  // namespace

// The build appends "PicturePixels" to each name, so "New" gives NewPicturePixels, and renaming a
// row renames that constant. Keep ToolDrawingCount equal to the rows: a larger count would leave
// null entries, which the build would call.
const ToolDrawing ToolDrawings[ToolDrawingCount] = {
    {"New", NewPicture},
    {"Open", OpenPicture},
    {"Save", SavePicture},
    {"SaveAs", SaveAsPicture},
    {"Configure", ConfigurePicture},
    {"Exit", ExitPicture},
    {"ExtensionRight", ExtensionRightPicture},
    {"ExtensionDown", ExtensionDownPicture},
};

}  // namespace kelvo::app
