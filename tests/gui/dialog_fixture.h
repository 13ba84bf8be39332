// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One fixture for the editing dialogs: a document and working state, the
// scripted boxes, and Open() showing a fresh dialog as the main window does.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "document/settings_document.h"
#include "scripted_interaction.h"

namespace kelvo::testing {

template <class Dialog>
class DialogFixture : public ::testing::Test {
protected:
    // Remembers the document as it stood when the dialog opened, so tests can
    // check that Cancel or a failed check left it alone.
    std::unique_ptr<Dialog> Open() {
        original = doc;
        auto dialog = std::make_unique<Dialog>(nullptr, doc, state);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        return dialog;
    }

    ScriptedInteraction boxes;
    SettingsDocument doc;
    WorkingState state;
    SettingsDocument original;
};

}  // namespace kelvo::testing
