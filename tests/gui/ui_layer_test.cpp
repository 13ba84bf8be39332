// SPDX-License-Identifier: GPL-3.0-or-later
// The shared layer: integer conversion, Windows-1252 texts, the limited
// memo, the edit and scroll bar pairs and the file chooser.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "scripted_interaction.h"
#include "ui/file_chooser.h"
#include "ui/integer_text.h"
#include "ui/scroll_edit.h"
#include "ui/text_controls.h"
#include "ui/windows1252.h"

namespace kelvo::testing {
namespace {

// Checks the building blocks that the dialogs share, each on its own widgets and without a full
// dialog around them. Texts go through the conversions directly or are typed key by key, and the
// results are read from the widgets or from the boxes that a ScriptedInteraction recorded. That
// object has to exist before any conversion that may fail, because the error box goes through it.
// The chooser tests work in temporary folders and depend on the focus and on events being
// processed.
TEST(IntegerText, a_failed_conversion_shows_the_text_in_an_error_box) {
    ScriptedInteraction boxes;
    EXPECT_EQ(ui::TextToInteger(nullptr, QStringLiteral("4x")), std::nullopt);
    EXPECT_EQ(ui::TextToInteger(nullptr, QStringLiteral("40")), 40);
    EXPECT_EQ(boxes.Errors,
              std::vector<QString>{QStringLiteral("'4x' is not a valid integer value")});
}

TEST(Windows1252, every_byte_survives_a_round_trip_through_widget_text) {
    std::string all;
    // Zero is left out, so 255 bytes remain and each has to become exactly one character.
    for (int b = 1; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const QString text = ui::FromWindows1252(all);
    EXPECT_EQ(text.size(), 255);
    EXPECT_EQ(ui::ToWindows1252(text), all);
    // Three bytes whose characters are known, because a round trip alone would also pass with a
    // wrong table that is merely its own inverse.
    EXPECT_EQ(ui::FromWindows1252("\x80\x9f\xe9"), QString::fromUtf8("€Ÿé"));
    // A character with no place in the code page becomes a question mark and is not dropped, so
    // the length is kept.
    EXPECT_EQ(ui::ToWindows1252(QString::fromUtf8("Łx")), "?x");
}

// Refusal works character by character: of the seven typed first, two have no place in the code
// page and five stay. Of the ten letters after them only seven fit, as the limit is 12.
TEST(Windows1252, an_edit_refuses_characters_the_code_page_cannot_hold) {
    QLineEdit edit;
    ui::SetupTextEdit(&edit, 12);
    edit.show();
    KeyClicks(&edit, QString::fromUtf8("Łódź €5"));
    EXPECT_EQ(edit.text(), QString::fromUtf8("ód €5"));
    KeyClicks(&edit, QStringLiteral("abcdefghij"));
    EXPECT_EQ(edit.text().size(), 12);
    // The literal is split because a hex escape takes in every hex digit that follows: \x35
    // directly before "abc" would be read as one longer number.
    EXPECT_EQ(ui::EditBytes(&edit),
              "\xf3\x64 \x80\x35"
              "abcdefg");
}

// The limit counts bytes as they are stored, not characters as shown: "ab\r\ncd" is 6 bytes though
// the memo holds 5 characters.
TEST(LimitedMemo, counts_line_breaks_as_two_bytes_and_refuses_input_beyond_the_limit) {
    ui::LimitedMemo memo(10);
    memo.show();
    int changes = 0;
    QObject::connect(&memo, &ui::LimitedMemo::Change, [&changes] { ++changes; });
    memo.SetBytes("ab\r\ncd");
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("ab\ncd"));
    EXPECT_EQ(changes, 1);
    // Puts the cursor behind the last character, so that the typed letters are appended, as the
    // expected bytes require.
    memo.moveCursor(QTextCursor::End);
    KeyClicks(&memo, QStringLiteral("efgh"));  // 6 + 4 = 10 bytes: fits
    KeyClicks(&memo, QStringLiteral("i"));     // the 11th is refused
    KeyClicks(&memo, QString::fromUtf8("Ł"));
    EXPECT_EQ(memo.Bytes(), "ab\r\ncdefgh");
    // One change from SetBytes and four from the accepted letters; the two refused keys must not
    // report any.
    EXPECT_EQ(changes, 5);
}

// Three pairs in one shown window, so that the focus can really move between edits. The widgets
// belong to the window, and the pairs object is declared last, so it is destroyed before them.
class ScrollEditPairsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pairs.Add(edit, bar, 1, 26, 10, 2);
        pairs.Add(other, otherBar, 0, 100, 10, 3);
        // A minimum of three digits, so a number typed from the left is below the range for its
        // first digits, which the other two pairs cannot show.
        pairs.Add(weight, weightBar, 401, 4000, 10, 4);
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit* e : {edit, other, weight}) {
            layout->addWidget(e);
            layout->addWidget(pairs.BarOf(e));
        }
        window.show();
        // Moving the focus has its full effect only in an active window, and the rewriting of an
        // edit when it loses the focus depends on that.
        QApplication::setActiveWindow(&window);
    }

    ScriptedInteraction boxes;
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QLineEdit* weight = new QLineEdit(&window);
    QScrollBar* bar = new QScrollBar(&window);
    QScrollBar* otherBar = new QScrollBar(&window);
    QScrollBar* weightBar = new QScrollBar(&window);
    ui::ScrollEditPairs pairs{nullptr};
};

TEST_F(ScrollEditPairsTest, a_typed_number_moves_the_bar_and_shows_clamped_once_the_focus_leaves) {
    EXPECT_EQ(bar->pageStep(), 10);
    EXPECT_EQ(edit->maxLength(), 2);
    TypeInto(edit, QStringLiteral("99"));
    EXPECT_EQ(bar->value(), 26);
    EXPECT_EQ(edit->text(), QStringLiteral("99")) << "left as typed while typing";
    // Typing into the other edit takes the focus away from the first one, which is what makes that
    // one show 26.
    TypeInto(other, QStringLiteral("40"));
    EXPECT_EQ(edit->text(), QStringLiteral("26")) << "shows its bar once the focus left";
    EXPECT_EQ(otherBar->value(), 40);
    otherBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(other->text(), QStringLiteral("41")) << "rewritten when its bar moves";
    EXPECT_TRUE(boxes.Errors.empty());
}

// The bar stays at its minimum 401 for 1, 13 and 131 and jumps to 1313 with the last digit. If the
// edit were rewritten on each key, the 1 would turn into 401 and the number could never be typed.
TEST_F(ScrollEditPairsTest, digits_below_the_minimum_on_the_way_to_a_number_stay_as_typed) {
    weight->setFocus();
    // The selection makes the first digit replace the old text. TypeInto is not used, because the
    // bar has to be read after each digit.
    weight->selectAll();
    std::vector<int> positions;
    for (const QChar digit : QStringLiteral("1313")) {
        KeyClicks(weight, QString(digit));
        positions.push_back(weightBar->value());
    }
    EXPECT_EQ(weight->text(), QStringLiteral("1313"));
    EXPECT_EQ(positions, (std::vector<int>{401, 401, 401, 1313}));
    EXPECT_EQ(edit->text(), QString::number(bar->value())) << "the other edits show their bars";
}

// An empty text is passed over without a box, since every retyping goes through it, while a wrong
// text raises an error. In both cases the bar keeps the last number it understood.
TEST_F(ScrollEditPairsTest, an_empty_or_wrong_text_leaves_the_bar_where_it_was) {
    TypeInto(edit, QStringLiteral("12"));
    TypeInto(edit, QString());
    EXPECT_EQ(bar->value(), 12);
    EXPECT_TRUE(boxes.Errors.empty());
    TypeInto(edit, QStringLiteral("1x"));
    EXPECT_EQ(bar->value(), 1);  // "1" was a number on the way
    EXPECT_EQ(boxes.Errors.back(), QStringLiteral("'1x' is not a valid integer value"));
    other->setFocus();
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
}

// Tries a name made of patterns in both modes and then a real file name, so that the chooser is
// seen to refuse the first and still accept the second.
TEST(PatternFileDialog, accepting_the_preset_pattern_keeps_the_chooser_open) {
    QTemporaryDir folder;
    for (const QFileDialog::AcceptMode mode : {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
        SCOPED_TRACE(mode);
        ui::PatternFileDialog chooser;
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        chooser.setAcceptMode(mode);
        chooser.setDirectory(folder.path());
        chooser.selectFile(QStringLiteral("*.kvd;*.kvt"));
        chooser.open();
        // accept() is protected in QFileDialog, so it is called by name through the meta object.
        QMetaObject::invokeMethod(&chooser, "accept");
        EXPECT_TRUE(chooser.isVisible()) << "a pattern names no file";
        chooser.reject();
    }
    ui::PatternFileDialog chooser;
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDirectory(folder.path());
    chooser.selectFile(QStringLiteral("season.kvd"));
    chooser.open();
    QMetaObject::invokeMethod(&chooser, "accept");
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.selectedFiles(),
              QStringList{QDir(folder.path()).filePath(QStringLiteral("season.kvd"))});
}

// The completion lists of a chooser's name field that are on screen.
int CompletionListsShown(const QFileDialog& chooser) {
    int shown = 0;
    for (const QCompleter* completer : chooser.findChildren<QCompleter*>()) {
        if (completer->popup() != nullptr && completer->popup()->isVisible()) {
            ++shown;
        }
    }
    return shown;
}

// Typing a name brings up the name field's completion list; Return then
// accepts the chooser while the list is up, and the list must go with it,
// or it stays on screen and takes the next click.
TEST(FileChooser, return_in_the_name_field_closes_the_chooser_with_its_completion_list) {
    // Two of the three files begin with "seas", so the list has something to offer, and the third
    // must not be among the matches.
    QTemporaryDir folder;
    for (const char* name : {"season94.kvd", "season95.kvd", "setup.kvd"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QWidget window;
    ui::PatternFileDialog* chooser =
        ui::MakeFileChooser(&window, {.ObjectName = "OpenDialog1",
                                      .Title = QStringLiteral("Open"),
                                      .NameFilters = {QStringLiteral("Binary (*.kvd)")}});
    // Runs twice on the same chooser, since a list or a result left from the first use would only
    // show in the second.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        chooser->setDirectory(folder.path());
        chooser->open();
        // This is the name of the edit in Qt's own file dialog; a native one would have no such
        // child.
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QApplication::setActiveWindow(chooser);
        name->setFocus();
        name->clear();
        // The chooser reads its folder in the background; completion
        // offers names once it is read.
        QTest::qWait(300);
        QTest::keyClicks(name, QStringLiteral("seas"));
        // Polls for up to three seconds. Without a visible list the rest of the test would prove
        // nothing, hence the ASSERT.
        ASSERT_TRUE(QTest::qWaitFor([&] { return CompletionListsShown(*chooser) > 0; }, 3000))
            << "the completion list comes up while typing";
        QTest::keyClicks(name, QStringLiteral("on94.kvd"));
        QTest::keyClick(name, Qt::Key_Return);
        // Gives events still waiting after Return time to run, so that the list is judged in its
        // final state.
        QTest::qWait(50);
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_EQ(chooser->result(), QDialog::Accepted);
        EXPECT_EQ(chooser->selectedFiles(),
                  QStringList{QDir(folder.path()).filePath(QStringLiteral("season94.kvd"))});
        EXPECT_EQ(CompletionListsShown(*chooser), 0);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

// Selecting the folder and accepting has to return that folder itself, where a chooser for files
// would rather step into it.
TEST(FileChooser, a_folder_chooser_shows_folders_only_and_returns_a_folder) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("gp2")));
    QWidget window;
    ui::PatternFileDialog* chooser = ui::MakeFileChooser(
        &window, {.ObjectName = "FolderDialog1", .Files = QFileDialog::Directory});
    EXPECT_EQ(chooser->objectName(), QStringLiteral("FolderDialog1"));
    EXPECT_TRUE(chooser->testOption(QFileDialog::ShowDirsOnly));
    EXPECT_TRUE(chooser->testOption(QFileDialog::DontUseNativeDialog));
    chooser->setDirectory(folder.path());
    chooser->selectFile(QStringLiteral("gp2"));
    chooser->open();
    // Called by name, as accept() is not public.
    QMetaObject::invokeMethod(chooser, "accept");
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    EXPECT_EQ(chooser->selectedFiles(),
              QStringList{QDir(folder.path()).filePath(QStringLiteral("gp2"))});
}

}  // namespace
}  // namespace kelvo::testing
