// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <new>

#include "ui/interaction.h"

namespace kelvo::app {

bool DeliverGuarded(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::bad_alloc&) {
        ui::CurrentInteraction().ShowError(
            QApplication::activeWindow(),
            QCoreApplication::translate("KelvoApplication", OutOfMemoryMessage));
        return false;
    }
}

bool KelvoApplication::notify(QObject* receiver, QEvent* event) {
    const auto deliver = [&] { return QApplication::notify(receiver, event); };
    // Held by reference, so that no event pays for a copy on the heap.
    return DeliverGuarded(std::cref(deliver));
}

}  // namespace kelvo::app
