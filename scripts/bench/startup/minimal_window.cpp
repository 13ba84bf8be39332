// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: the "hello world" of Qt Widgets, one window of the
// editor's size and style with one line of text. (A window without any
// text would skip setting up the fonts, which every real window needs.)

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QLabel text(QStringLiteral("Hello"), &window);
    text.move(20, 20);
    window.resize(542, 412);
    window.show();
    return QApplication::exec();
}
