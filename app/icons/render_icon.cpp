// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the scalable program icon into the PNG sizes of the desktop's icon
// theme: render_icon SVG FOLDER SIZE... writes FOLDER/SIZExSIZE/kelvo.png.
// Run by the build; the SVG is the one drawing of the icon.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Painting into images needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "Usage: render_icon SVG FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        const int side = arguments.at(i).toInt();
        if (side <= 0) {
            std::fprintf(stderr, "render_icon: not a size: %s\n", qPrintable(arguments.at(i)));
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2").arg(arguments.at(2)).arg(side);
        const QString file = folder + QStringLiteral("/kelvo.png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
