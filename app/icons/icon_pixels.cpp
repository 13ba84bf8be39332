// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the program icon's PNG into a C++ header of its pixels:
// icon_pixels PNG HEADER. Run by the build, so that the editor shows its
// icon without a picture decoder, whose look-up of the image format plugins
// alone is a visible part of the time to the first window.

#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage: icon_pixels PNG HEADER\n");
        return 2;
    }
    const QImage picture(arguments.at(1), "PNG");
    if (picture.isNull() || picture.width() != picture.height()) {
        std::fprintf(stderr, "icon_pixels: no square picture in %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    // The format the window system's pictures are painted in: no conversion
    // at start.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::FILE* out = std::fopen(qPrintable(arguments.at(2)), "w");
    if (out == nullptr) {
        std::perror(qPrintable(arguments.at(2)));
        return 1;
    }
    std::fprintf(out,
                 "// Made by the build from the program icon's PNG (app/icons/icon_pixels.cpp).\n"
                 "#pragma once\n#include <cstdint>\n\nnamespace kelvo::app {\n\n"
                 "inline constexpr int ProgramIconSide = %d;\n"
                 "// Premultiplied ARGB, row by row from the top.\n"
                 "inline constexpr std::uint32_t ProgramIconPixels[] = {",
                 image.width());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::fprintf(out, "%s0x%08X,", x % 8 == 0 ? "\n    " : " ", row[x]);
        }
    }
    std::fprintf(out, "\n};\n\n}  // namespace kelvo::app\n");
    const bool written = std::fflush(out) == 0 && std::ferror(out) == 0;
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
