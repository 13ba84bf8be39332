// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <cstdint>
#include <iterator>
#include <span>

#include "app/built_in_pictures.h"
#include "app/icons/tool_drawings.h"

namespace kelvo::app {

namespace {

// Pixels the build made, in premultiplied ARGB: read from a PNG or painted
// here, they would have Qt look through every image format plugin, or set
// up its painting, before the first window.
QImage BuiltInImage(std::span<const std::uint32_t> pixels, int side) {
    // The image borrows these pixels instead of copying them, so they must outlive each image that
    // shares them. The span must hold side * side values, which is not checked here. No row length
    // is passed, so Qt takes the rows as packed, side * 4 bytes each.
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), side, side,
                  QImage::Format_ARGB32_Premultiplied);
}

QIcon ToolPicture(std::span<const std::uint32_t> pixels) {
    return QIcon(QPixmap::fromImage(BuiltInImage(pixels, ToolPictureSide)));
}

class TProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Only the two extension buttons are answered here; every other picture goes on to the wrapped
    // style, so adding a case replaces that one icon and leaves the rest alone.
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override {
        switch (picture) {
            case SP_ToolBarHorizontalExtensionButton:
                return ToolPicture(ExtensionRightPicturePixels);
            case SP_ToolBarVerticalExtensionButton:
                return ToolPicture(ExtensionDownPicturePixels);
            default:
                return QProxyStyle::standardIcon(picture, option, widget);
        }
    }
};

}  // namespace

QImage ProgramIconImage() { return BuiltInImage(ProgramIconPixels, ProgramIconSide); }

QIcon ProgramIcon() { return QIcon(QPixmap::fromImage(ProgramIconImage())); }

QIcon ToolBarIcon(ToolIcon icon) {
    switch (icon) {
        case ToolIcon::New:
            return ToolPicture(NewPicturePixels);
        case ToolIcon::Open:
            return ToolPicture(OpenPicturePixels);
        case ToolIcon::Save:
            return ToolPicture(SavePicturePixels);
        case ToolIcon::SaveAs:
            return ToolPicture(SaveAsPicturePixels);
        case ToolIcon::Configure:
            return ToolPicture(ConfigurePicturePixels);
        case ToolIcon::Exit:
            return ToolPicture(ExitPicturePixels);
    }
    // Reached only by a value outside the enumerators, which gets an empty icon. With no default
    // case, compilers can warn when a new enumerator is left out.
    return {};
}

QStyle* ProgramStyle() {
    // The proxy takes ownership of the Fusion style it wraps. The proxy itself has no parent, so
    // it belongs to the caller until something such as QApplication::setStyle takes it.
    return new TProgramStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace kelvo::app
