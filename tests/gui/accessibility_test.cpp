// SPDX-License-Identifier: GPL-3.0-or-later
// Screen readers: every control a user can act on, in the main window and
// in every dialog, carries an accessible name, read from the accessibility
// tree as an assistive tool reads it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "app/config_dialog.h"
#include "artwork/bitmap_viewer.h"
#include "artwork/cars_dialog.h"
#include "artwork/cockpit_dialog.h"
#include "artwork/helmets_dialog.h"
#include "artwork/jam_manager_dialog.h"
#include "artwork/nosecones_dialog.h"
#include "artwork/pit_crew_dialog.h"
#include "dialogs/driving_aids_dialog.h"
#include "dialogs/import_export_dialog.h"
#include "dialogs/names_dialog.h"
#include "dialogs/other_options_dialog.h"
#include "dialogs/performance_dialog.h"
#include "dialogs/performance_manager_dialog.h"
#include "dialogs/pitlane_dialog.h"
#include "dialogs/race_laps_dialog.h"
#include "dialogs/standard_options_dialog.h"
#include "main_window_fixture.h"
#include "sample_document.h"
#include "ui/help_dialog.h"

namespace kelvo::testing {
namespace {

// Walks the accessibility tree of a window and collects each control that a user acts on but whose
// name is blank. UnnamedControls shows the window, walks it once, then again for every page of its
// notebooks, and returns the findings as text, so that an empty string means success and a failure
// prints the culprits. The fixture starts the main window and fills a sample document, which the
// dialogs built through Editing then work on. Two further tests compare single controls with the
// exact words they should read as.
bool UserActsOn(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::ScrollBar:
        case QAccessible::Slider:
        case QAccessible::List:
        case QAccessible::ComboBox:
        case QAccessible::PageTab:
        case QAccessible::Table:
            return true;
        // Labels, panes and frames end here and are not judged, but the walk still descends into
        // their children.
        default:
            return false;
    }
}

// Gives class and object name, such as "QLineEdit Edit1". A node with no QObject behind it comes
// out as "? (no object name)".
QString Describe(QAccessibleInterface* node) {
    QObject* object = node->object();
    const QString name = object != nullptr ? object->objectName() : QString();
    const QString kind = object != nullptr ? QString::fromLatin1(object->metaObject()->className())
                                           : QStringLiteral("?");
    return kind + QLatin1Char(' ') + (name.isEmpty() ? QStringLiteral("(no object name)") : name);
}

// Shown controls only: a hidden one is out of a reader's reach, and the
// notebooks are walked page by page.
struct Walk {
    // Holds repeats until the end, as every walk covers the whole window again.
    QStringList Unnamed;
    // Counts visits, not distinct controls; it serves just to tell zero from some.
    int Controls = 0;
};

// Goes depth first and adds to the same walk across calls. An invisible node ends its whole
// branch, so the controls of a notebook page are judged once that page is the current one.
void CollectUnnamed(QAccessibleInterface* node, Walk& walk, int depth = 0) {
    // The null test covers both a window without an interface and a child that yields none. The
    // depth limit ends the recursion should a tree nest without end; nodes deeper than 40 levels
    // are not looked at.
    if (node == nullptr || depth > 40 || node->state().invisible) {
        return;
    }
    if (UserActsOn(node->role())) {
        ++walk.Controls;
        // Trimmed, so a name of nothing but spaces counts as missing.
        if (node->text(QAccessible::Name).trimmed().isEmpty()) {
            walk.Unnamed << Describe(node);
        }
    }
    for (int i = 0; i < node->childCount(); ++i) {
        CollectUnnamed(node->child(i), walk, depth + 1);
    }
}

// One control a line, readable in a failure.
std::string UnnamedControls(QWidget& window) {
    // Must come before the walk: a window not yet shown reports itself invisible, and the walk
    // would stop at its root.
    window.show();
    QApplication::processEvents();
    Walk walk;
    CollectUnnamed(QAccessible::queryAccessibleInterface(&window), walk);
    for (QTabWidget* notebook : window.findChildren<QTabWidget*>()) {
        for (int page = 0; page < notebook->count(); ++page) {
            // Makes this page visible and hides the one before; the events are then processed so
            // that the tree is read in its new state.
            notebook->setCurrentIndex(page);
            QApplication::processEvents();
            CollectUnnamed(QAccessible::queryAccessibleInterface(&window), walk);
        }
    }
    // A walk that reaches no control at all proves nothing.
    if (walk.Controls == 0) {
        // Any text that is not empty fails the callers, which compare with "".
        return "no control reached";
    }
    // A control outside the notebook is found again on every page. Lines merge by their text, so
    // two controls of one class without object names also appear as a single line.
    walk.Unnamed.removeDuplicates();
    return walk.Unnamed.join(QLatin1Char('\n')).toStdString();
}

class AccessibilityTest : public MainWindowTest {
protected:
    // The configuration is written before Start so that it is there when the program comes up; the
    // sample values follow, over whatever starting left in the document.
    AccessibilityTest() {
        WriteConfiguration("Gp2 path=" + QFile::encodeName(folder.path()) + "/\r\n");
        Start();
        FillSampleDocument(doc, state);
    }

    using Maker = std::function<std::unique_ptr<QWidget>()>;
    // Returns a recipe, not a dialog: nothing is built until it is called, so a table of makers
    // opens no windows. It holds this, and so must not be called after the fixture is gone.
    template <class Dialog>
    Maker Editing() {
        return [this] { return std::make_unique<Dialog>(form.get(), doc, state); };
    }
};

TEST_F(AccessibilityTest, the_main_window_has_no_unnamed_control) {
    EXPECT_EQ(UnnamedControls(*form), "");
}

TEST_F(AccessibilityTest, the_toolbar_buttons_are_named_by_their_action) {
    // The first entry spells out std::pair to fix the element type as two const char pointers; the
    // bare braces after it convert to that.
    for (const auto& [objectName, action] : {std::pair{"NewSB", "New"},
                                             {"OpenSB", "Open"},
                                             {"SaveSB", "Save"},
                                             {"SaveAsSB", "Save As"},
                                             {"ConfigureSB", "Configure"},
                                             {"ExitSB", "Exit"}}) {
        auto* button = form->findChild<QWidget*>(QString::fromLatin1(objectName));
        // Ends the test here, as the next check would use the missing button.
        ASSERT_NE(button, nullptr) << objectName;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                  QString::fromLatin1(action))
            << objectName;
    }
}

// Qt asks for a pointer to a non-const object, though the name is merely read. The control must
// not be null, which the caller asserts first.
QString NameOf(const QWidget* control) {
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))
        ->text(QAccessible::Name);
}

// Fields are named by the caption beside them, also the second control of
// a row (the bar of an edit-and-bar pair) and the cells of a captioned grid.
TEST_F(AccessibilityTest, fields_read_as_their_captions) {
    struct Case {
        Maker Make;
        const char* Control;
        const char* Name;
    };
    const Case cases[] = {
        {Editing<dialogs::TRaceLapsDlg>(), "Edit1", "Interlagos"},
        {Editing<dialogs::TRaceLapsDlg>(), "Edit16", "Adelaide"},
        {Editing<dialogs::TPerfMngDlg>(), "StartEB", "Starting value"},
        {Editing<dialogs::TPerfMngDlg>(), "DiffEB", "Difference"},
        {Editing<dialogs::TPerfMngDlg>(), "LB", "Teams race power"},
        {Editing<dialogs::TOptions2Dlg>(), "SpeedLimitEB", "Speed limit [mph]"},
        {Editing<dialogs::TOptions2Dlg>(), "SpeedLimitSB", "Speed limit [mph]"},
        {Editing<dialogs::TOptionsDlg>(), "MenuDelaySB", "Menu delay time"},
        {Editing<dialogs::TAidsDlg>(), "CheckBox1", "Auto-breaking Rookie"},
        {Editing<dialogs::TPitlaneDlg>(), "Up", "Move up"},
        {Editing<dialogs::TNamesDlg>(), "Edit2", "Team 1 Engine name"},
    };
    for (const Case& test : cases) {
        // One dialog lives at a time: it is destroyed at the end of its round, before the next is
        // made, and Qt then takes it off its parent's list, so it is not deleted twice.
        std::unique_ptr<QWidget> window = test.Make();
        window->show();
        const auto* control = window->findChild<QWidget*>(QString::fromLatin1(test.Control));
        ASSERT_NE(control, nullptr) << test.Control;
        EXPECT_EQ(NameOf(control), QString::fromLatin1(test.Name)) << test.Control;
        window->hide();
    }
}

TEST_F(AccessibilityTest, every_dialog_has_no_unnamed_control) {
    // The titles just label failures. Configuration, help and the bitmap viewer have lambdas of
    // their own because their constructors do not take the form, document and state that Editing
    // passes.
    const std::vector<std::pair<const char*, Maker>> windows = {
        {"configuration",
         [this] {
             return std::make_unique<app::TConfigDlg>(
                 form.get(), state, QStringLiteral("/x/dosbox"), QStringLiteral("/x/jam"));
         }},
        {"help", [this] { return std::make_unique<ui::THelpDlg>(form.get()); }},
        {"import and export", Editing<dialogs::TImpExpDlg>()},
        {"names", Editing<dialogs::TNamesDlg>()},
        {"other options", Editing<dialogs::TOptions2Dlg>()},
        {"standard options", Editing<dialogs::TOptionsDlg>()},
        {"race laps", Editing<dialogs::TRaceLapsDlg>()},
        {"driving aids", Editing<dialogs::TAidsDlg>()},
        {"pit lane order", Editing<dialogs::TPitlaneDlg>()},
        {"teams performance", Editing<dialogs::TTeamsPerformDlg>()},
        {"drivers performance", Editing<dialogs::TDriversPerformDlg>()},
        {"performance manager", Editing<dialogs::TPerfMngDlg>()},
        {"cockpit colours", Editing<artwork::TCockpitDlg>()},
        {"pit crew colours", Editing<artwork::TPitCrewDlg>()},
        {"helmets", Editing<artwork::THelmetsDlg>()},
        {"cars", Editing<artwork::TJamsDlg>()},
        {"nosecones", Editing<artwork::TCarNosesDlg>()},
        {"bitmap viewer", [this] { return std::make_unique<artwork::TBitmapDlg>(form.get()); }},
        {"jam manager", Editing<artwork::TJamManagerDlg>()},
    };
    for (const auto& [title, make] : windows) {
        std::unique_ptr<QWidget> window = make();
        // An expectation, not an assertion, so one dialog with unnamed controls does not keep the
        // rest from being walked.
        EXPECT_EQ(UnnamedControls(*window), "") << title;
        window->hide();
    }
}

}  // namespace
}  // namespace kelvo::testing
