// SPDX-License-Identifier: GPL-3.0-or-later
// The help pop-up: its look, and that a click anywhere or Esc closes it.

#include "ui/help_dialog.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

// Covers the help pop-up in two ways. The first test opens it through ShowHelp while a queued
// script stands in for the user and inspects the live dialog. The second builds the dialog itself,
// so that each closing gesture gets its own visible pop-up.
TEST(HelpPopup, is_a_borderless_yellow_note_of_the_given_heights) {
    ScriptedInteraction boxes;
    QWidget owner;
    // The script must be queued before ShowHelp, since its checks run during that call. Casting to
    // a reference throws if some other dialog turns up.
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        auto& popup = dynamic_cast<ui::THelpDlg&>(dialog);
        EXPECT_TRUE(popup.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(popup.size(), QSize(236, 60));
        EXPECT_EQ(popup.Panel1->geometry(), QRect(0, 0, 236, 60));
        EXPECT_EQ(popup.Memo1->geometry(), QRect(5, 5, 225, 50));
        EXPECT_EQ(popup.palette().color(QPalette::Window), QColor(255, 255, 128));
        // The memo is disabled, so the Disabled colour group is the one it is painted with.
        EXPECT_EQ(popup.Memo1->palette().color(QPalette::Disabled, QPalette::Base),
                  QColor(255, 255, 224));
        EXPECT_TRUE(popup.Memo1->isReadOnly());
        EXPECT_FALSE(popup.Memo1->isEnabled());
        EXPECT_EQ(popup.Memo1->font().pointSize(), 8);
        // Each CR LF pair counts as one line break, so the text keeps exactly one blank line.
        EXPECT_EQ(popup.Memo1->toPlainText(), QStringLiteral("one\n\ntwo"));
        EXPECT_EQ(popup.parentWidget(), popup.parentWidget()->window());
        dialog.accept();  // leave it as a script that answered
    });
    ui::ShowHelp(&owner, QStringLiteral("one\r\n\r\ntwo"), 60, 50);
    EXPECT_EQ(boxes.DialogsRun, std::vector<QString>{QStringLiteral("THelpDlg")});
}

TEST(HelpPopup, closes_on_a_click_on_its_text_on_its_border_and_on_escape) {
    // With the memo starting at (5, 5), the point (50, 20) falls on the text and (1, 1) on the
    // margin around it.
    const std::function<void(ui::THelpDlg&)> closers[] = {
        [](ui::THelpDlg& popup) { QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(50, 20)); },
        [](ui::THelpDlg& popup) { QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(1, 1)); },
        [](ui::THelpDlg& popup) { QTest::keyClick(&popup, Qt::Key_Escape); },
    };
    for (const auto& close : closers) {
        ui::THelpDlg popup(nullptr);
        popup.SetHelp(QStringLiteral("text"), 80, 70);
        popup.show();
        QApplication::setActiveWindow(&popup);
        // Without this check, a pop-up that never appeared would pass as closed.
        ASSERT_TRUE(popup.isVisible());
        close(popup);
        EXPECT_FALSE(popup.isVisible());
    }
}

}  // namespace
}  // namespace kelvo::testing
