// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the editor's built-in pictures as a C++ header of pixels:
// built_in_pictures PNG HEADER, the PNG being the program icon's. The tool
// bar's pictures are drawn here (tool_drawings.cpp). Run by the build, so
// that the editor shows its pictures without a decoder, whose look-up of
// the image format plugins alone, or a painter, whose set-up, is a visible
// part of the time to the first window.

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <string>

#include "app/icons/tool_drawings.h"

namespace {

// One array of premultiplied ARGB pixels, row by row from the top.
void WritePixels(std::FILE* out, const char* name, const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::fprintf(out, "inline constexpr std::uint32_t %s[] = {", name);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::fprintf(out, "%s0x%08X,", (y * image.width() + x) % 8 == 0 ? "\n    " : " ",
                         row[x]);
        }
    }
    std::fprintf(out, "\n};\n\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage: built_in_pictures PNG HEADER\n");
        return 2;
    }
    const QImage icon(arguments.at(1), "PNG");
    if (icon.isNull() || icon.width() != icon.height()) {
        std::fprintf(stderr, "built_in_pictures: no square picture in %s\n",
                     qPrintable(arguments.at(1)));
        return 1;
    }
    std::FILE* out = std::fopen(qPrintable(arguments.at(2)), "w");
    if (out == nullptr) {
        std::perror(qPrintable(arguments.at(2)));
        return 1;
    }
    std::fprintf(out,
                 "// Made by the build (app/icons/built_in_pictures.cpp).\n"
                 "#pragma once\n#include <cstdint>\n\nnamespace kelvo::app {\n\n"
                 "inline constexpr int ProgramIconSide = %d;\n",
                 icon.width());
    WritePixels(out, "ProgramIconPixels", icon);
    for (const kelvo::app::ToolDrawing& drawing : kelvo::app::ToolDrawings) {
        const std::string name = std::string(drawing.Name) + "PicturePixels";
        WritePixels(out, name.c_str(), drawing.Draw());
    }
    std::fprintf(out, "}  // namespace kelvo::app\n");
    const bool written = std::fflush(out) == 0 && std::ferror(out) == 0;
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "built_in_pictures: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
