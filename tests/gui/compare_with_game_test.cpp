// SPDX-License-Identifier: GPL-3.0-or-later
// File → Compare with Game, as the main window runs it on a game folder
// made for the test: the list of what differs, "No differences." when the
// document and the game agree, and one box when the folder cannot be read.

#include <QDir>
#include <QMenuBar>
#include <cstring>
#include <optional>

#include "app/compare_dialog.h"
#include "main_window_fixture.h"
#include "sample_document.h"
#include "tests/game/game_fixtures.h"

namespace kelvo::testing {
namespace {

// Runs the main window's compare command on a game folder and checks either the lines it lists or
// the error box it raises. The fixture builds the folder, starts the window on it, fills the
// document and exports it, so both sides agree to begin with. Each test then changes the document
// or the folder and calls Compare(), which queues a script for the dialog before triggering the
// menu item. Edits to the document must come after the start helpers, because these fill it with
// the sample again.
constexpr const char* SavMissing = "F1gstate.sav don't exist.\r\nCheck GP2 path in File/Config.";
constexpr const char* ExeMissing =
    "Gp2.exe don't exist.\r\nWrite correct GP2 path in Configuration.";

class CompareWithGameTest : public MainWindowTest {
protected:
    // A game folder of the US English version whose files hold the sample
    // document, as Export All wrote them.
    void StartInExportedGame() {
        ASSERT_TRUE(QDir().mkpath(game));
        const auto options = ValidOptionsImage();
        WriteFile(game + QStringLiteral("/f1gstate.sav"),
                  QByteArray(reinterpret_cast<const char*>(options.data()),
                             static_cast<qsizetype>(options.size())));
        MakeExecutable(Bytes(game + QStringLiteral("/gp2.exe")), VersionAt(1));
        StartIn(game);
        Click(form->GridButton(QStringLiteral("ExportAllBtn")));
        // The ASSERT macros of GoogleTest return from the enclosing function without a value, so
        // this helper has to be void.
        ASSERT_TRUE(boxes.Errors.empty()) << qPrintable(boxes.Errors.front());
    }

    void StartIn(const QString& gameFolder) {
        WriteConfiguration("Gp2 path=" + QFile::encodeName(gameFolder) + "/\r\n");
        Start();
        // Filled after Start(), so that whatever the start-up puts into the document cannot
        // replace the sample. Lap entry 3 gets a fixed 50, which a later test expects to see as
        // the game's value.
        FillSampleDocument(doc, state);
        doc.RaceLaps[3] = 50;
    }

    // Runs the menu item and returns the lines the window listed, or
    // nothing when no window came.
    std::optional<QStringList> Compare() {
        std::optional<QStringList> listed;
        const std::size_t scriptsBefore = boxes.DialogScripts.size();
        boxes.DialogScripts.push_back([&listed](QDialog& dialog) {
            // A cast to a reference throws std::bad_cast when another dialog comes up, so a wrong
            // window cannot pass for the comparison.
            auto& window = dynamic_cast<app::TCompareDlg&>(dialog);
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Compare with Game"));
            EXPECT_EQ(window.DifferencesLB->editTriggers(), QAbstractItemView::NoEditTriggers);
            EXPECT_LT(window.minimumWidth(), window.maximumWidth()) << "the window resizes";
            EXPECT_LT(window.minimumHeight(), window.maximumHeight()) << "the window resizes";
            QStringList lines;
            for (int row = 0; row < window.DifferencesLB->count(); ++row) {
                lines << window.DifferencesLB->item(row)->text();
            }
            // Setting the optional even for an empty list keeps "a window with no rows" apart from
            // "no window".
            listed = lines;
            Click(window.CloseBtn);
            EXPECT_FALSE(window.isVisible()) << "Close closes the window";
        });
        MenuItem(QStringLiteral("Compare with &Game\u2026"))->trigger();
        // A dialog that runs takes its script off the list. With 0 scripts before, a size still at
        // 1 here means no window came, and the unused script must go: it refers to the local
        // `listed` and would otherwise run in a later dialog.
        if (boxes.DialogScripts.size() > scriptsBefore) boxes.DialogScripts.pop_back();
        return listed;
    }

    // The text must match in full, with the & of the shortcut and the single ellipsis character;
    // the search goes one level below the menu bar.
    QAction* MenuItem(const QString& text) const {
        for (QAction* menu : form->menuBar()->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == text) return item;
            }
        }
        ADD_FAILURE() << "no menu item " << qPrintable(text);
        return nullptr;
    }

    QString game = PathIn(QStringLiteral("GP2"));
};

TEST_F(CompareWithGameTest, a_document_as_exported_agrees_with_the_game) {
    StartInExportedGame();
    EXPECT_EQ(Compare(), QStringList{QStringLiteral("No differences.")});
    EXPECT_TRUE(boxes.Errors.empty());
}

TEST_F(CompareWithGameTest, a_field_changed_after_the_export_is_the_one_line_listed) {
    StartInExportedGame();
    doc.RaceLaps[3] = 61;
    // Cleared beforehand, so a comparison that marked the document as saved would show up below.
    state.DocumentSaved = false;
    const SettingsDocument before = doc;
    const WorkingState stateBefore = state;
    EXPECT_EQ(Compare(), QStringList{QString::fromUtf8(
                             "Number of laps for 100% races \u203A Monte Carlo: 50 \u2192 61")});
    EXPECT_EQ(std::memcmp(&before, &doc, sizeof doc), 0) << "the document stays as it was";
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_EQ(state.AllGroups, stateBefore.AllGroups);
    EXPECT_EQ(state.Gp2Path, stateBefore.Gp2Path);
}

TEST_F(CompareWithGameTest, a_team_field_is_named_by_the_games_team_name_and_pictures_not_at_all) {
    StartInExportedGame();
    // Taken before the renaming: both expected lines start with the name the game still holds, not
    // with the new one.
    const QString team = QString::fromStdString(doc.TeamNames[0].Text());
    const QString rate = QString::number(doc.TeamFailureRate[0]);
    doc.TeamNames[0].SetText("Frank's Team");
    // The cast wraps at 65536, so 65000 would become 698. The value differs from the old one in
    // any case, and the expected line reads it back from the document.
    doc.TeamFailureRate[0] = static_cast<std::uint16_t>(doc.TeamFailureRate[0] + 1234);
    doc.CarBitmaps[0].SetText("another.bmp");  // the game holds no pictures
    const QString between = QString::fromUtf8(" \u203A ");
    const QString arrow = QString::fromUtf8(" \u2192 ");
    // The extra parentheses are needed because the macro would split the braced list at its comma.
    EXPECT_EQ(Compare(), (QStringList{team + between + "Team name: \"" + team + "\"" + arrow +
                                          "\"Frank's Team\"",
                                      team + between + "Car Failure Rate: " + rate + arrow +
                                          QString::number(doc.TeamFailureRate[0])}));
}

TEST_F(CompareWithGameTest, a_game_folder_that_cannot_be_read_gives_one_box_and_no_list) {
    StartIn(PathIn(QStringLiteral("no such game")));
    const SettingsDocument before = doc;
    EXPECT_EQ(Compare(), std::nullopt);
    ASSERT_EQ(boxes.Errors.size(), 1U);
    const QString box = boxes.Errors.front();
    EXPECT_TRUE(box.startsWith(QStringLiteral("The game folder ") + PathIn("no such game")))
        << qPrintable(box);
    EXPECT_TRUE(box.contains(QStringLiteral("could not be read; nothing was compared.")));
    // Both missing files are named in the same single box.
    EXPECT_TRUE(box.contains(QString::fromLatin1(SavMissing))) << qPrintable(box);
    EXPECT_TRUE(box.contains(QString::fromLatin1(ExeMissing))) << qPrintable(box);
    EXPECT_EQ(std::memcmp(&before, &doc, sizeof doc), 0);
}

TEST_F(CompareWithGameTest, a_game_missing_one_file_compares_nothing) {
    StartInExportedGame();
    // Removed after the export, so f1gstate.sav is still there and the box may name the executable
    // alone.
    ASSERT_TRUE(QFile::remove(game + QStringLiteral("/gp2.exe")));
    EXPECT_EQ(Compare(), std::nullopt) << "half a game would list every field of the other half";
    ASSERT_EQ(boxes.Errors.size(), 1U);
    EXPECT_TRUE(boxes.Errors.front().contains(QString::fromLatin1(ExeMissing)));
    EXPECT_FALSE(boxes.Errors.front().contains(QString::fromLatin1(SavMissing)));
}

}  // namespace
}  // namespace kelvo::testing
