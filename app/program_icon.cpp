#include "app/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

// The resources live in a static library, whose registration object the
// linker drops unless something refers to it.
static void RegisterResources() { Q_INIT_RESOURCE(app); }

namespace kelvo::app {

namespace {

constexpr int IconSide = 16;

// The save picture with a pen across its corner.
QIcon SaveAsIcon(const QStyle* style) {
    QPixmap pixmap = style->standardIcon(QStyle::SP_DialogSaveButton).pixmap(IconSide, IconSide);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(250, 200, 40));
    QPainterPath pen;
    pen.moveTo(15, 6);
    pen.lineTo(7, 14);
    pen.lineTo(5, 15);
    pen.lineTo(6, 13);
    pen.lineTo(14, 5);
    pen.closeSubpath();
    painter.drawPath(pen);
    return QIcon(pixmap);
}

// A small cog wheel.
QIcon ConfigureIcon() {
    QPixmap pixmap(IconSide, IconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 100, 115));
    for (int tooth = 0; tooth < 8; ++tooth) {
        painter.drawRect(QRectF(-1.5, -7.5, 3, 4));
        painter.rotate(45);
    }
    painter.drawEllipse(QPointF(0, 0), 5, 5);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0, 0), 2, 2);
    return QIcon(pixmap);
}

}  // namespace

QIcon ProgramIcon() {
    static const bool registered = (RegisterResources(), true);
    static_cast<void>(registered);
    return QIcon(QStringLiteral(":/kelvo/kelvo.png"));
}

QIcon ToolBarIcon(ToolIcon icon, const QStyle* style) {
    switch (icon) {
        case ToolIcon::New:
            return style->standardIcon(QStyle::SP_FileIcon);
        case ToolIcon::Open:
            return style->standardIcon(QStyle::SP_DialogOpenButton);
        case ToolIcon::Save:
            return style->standardIcon(QStyle::SP_DialogSaveButton);
        case ToolIcon::SaveAs:
            return SaveAsIcon(style);
        case ToolIcon::Configure:
            return ConfigureIcon();
        case ToolIcon::Exit:
            return style->standardIcon(QStyle::SP_DialogCloseButton);
    }
    return {};
}

}  // namespace kelvo::app
