// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's application object. Running out of memory in the middle of
// a command ends that command with a box that says so, instead of ending
// the program; the document and the files stay as the command left them,
// since the core replaces files only whole.

#include <QApplication>
#include <functional>

namespace kelvo::app {

inline constexpr const char* OutOfMemoryMessage = QT_TRANSLATE_NOOP(
    "KelvoApplication", "Not enough memory: the last command was not done completely.");

// Runs one delivery of an event; a std::bad_alloc from it shows
// OutOfMemoryMessage and counts as not handled.
bool DeliverGuarded(const std::function<bool()>& deliver);

class KelvoApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kelvo::app
