// SPDX-License-Identifier: GPL-3.0-or-later
// The cars dialog, the nosecones dialog and the bitmap viewer, through
// their widgets.

#include "artwork/cars_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "artwork/bitmap_viewer.h"
#include "artwork/nosecones_dialog.h"
#include "dialog_fixture.h"
#include "scripted_interaction.h"

namespace kelvo::testing {
namespace {

using artwork::TBitmapDlg;
using artwork::TCarNosesDlg;
using artwork::TJamsDlg;

std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Without a format, Qt picks one from the file suffix. The path is returned so that a call can
// stand inside SetText or ShowBitmap.
QString WritePicture(const QString& path, QSize size, const char* format = nullptr) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(10, 90, 200));
    EXPECT_TRUE(picture.save(path, format)) << path.toStdString();
    return path;
}

class CarsTest : public DialogFixture<TJamsDlg> {
protected:
    // Each team gets a name numbered from 1, while the arrays count from 0. The start folder is
    // the temporary one, so a bare file name is not looked up in a real folder.
    CarsTest() {
        for (std::size_t team = 0; team < TeamCount; ++team) {
            doc.TeamNames[team].SetText("Team " + std::to_string(team + 1));
        }
        state.StartDirectory = Bytes(folder.path());
    }

    QString PathIn(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
};

TEST_F(CarsTest, rows_show_team_names_and_paths_with_their_letter_case) {
    // Index 2 is the third team, whose widgets are named with the number 3.
    doc.TeamNames[2].SetText("Benetton");
    doc.CarBitmaps[2].SetText("/Art/Benetton B194.BMP");
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Cars"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
              QStringLiteral("Benetton"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Edit3"))->text(),
              QStringLiteral("/Art/Benetton B194.BMP"));
    EXPECT_TRUE(dialog->Label[2]->alignment() & Qt::AlignRight);
    // With fourteen teams and two buttons to a row, these names are the ends of two runs, 1 to 14
    // and 16 to 29. Number 15 lies between them and is not used.
    for (const char* name : {"SpeedButton1", "SpeedButton14", "SpeedButton16", "SpeedButton29"}) {
        EXPECT_NE(dialog->findChild<QToolButton*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(dialog->findChild<QToolButton*>(QStringLiteral("SpeedButton15")), nullptr);
    EXPECT_EQ(dialog->Edit[1]->y() - dialog->Edit[0]->y(), 25) << "rows 25 pixels apart";
}

TEST_F(CarsTest, assigning_then_cancel_leaves_the_bitmaps_and_the_saved_flag_alone) {
    // Only the folder is made, not Car1.bmp: the file request starts in the old path's folder with
    // its name filled in although the picture is missing.
    QDir(folder.path()).mkpath(QStringLiteral("Old Art"));
    doc.CarBitmaps[0].SetText(Bytes(PathIn(QStringLiteral("Old Art/Car1.bmp"))));
    state.DocumentSaved = true;
    const auto dialog = Open();
    // The answer is queued before the click, because the file request is made and answered while
    // the click is handled.
    boxes.FileChoices = {QStringLiteral("/New Art/Williams FW16.BMP")};
    Click(dialog->ChooseButton[0]);
    ASSERT_EQ(boxes.FileRequests.size(), 1u);
    EXPECT_EQ(boxes.FileRequests[0].Directory, PathIn(QStringLiteral("Old Art")));
    EXPECT_EQ(boxes.FileRequests[0].FileName, QStringLiteral("Car1.bmp"));
    EXPECT_EQ(boxes.FileRequests[0].DefaultSuffix, QStringLiteral("bmp"));
    EXPECT_EQ(
        boxes.FileRequests[0].Filters,
        (QStringList{QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("Picture (*.bmp *.png)")}));
    EXPECT_EQ(boxes.FileRequests[0].NameFilter, QStringLiteral("Picture (*.bmp *.png)"))
        << "PNG and true-colour pictures are shown from the start";
    // AnyFile accepts a name that does not exist, such as the one chosen here.
    EXPECT_EQ(boxes.FileRequests[0].Files, QFileDialog::AnyFile);
    EXPECT_EQ(dialog->Edit[0]->text(), QStringLiteral("/New Art/Williams FW16.BMP"));

    Click(dialog->CancelBtn);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The edit already shows the new path, so this proves that choosing a file changes the widget
    // alone and that the document waits for OK.
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

// A path is never cut: one of more bytes than the settings hold is refused
// whole, and one that fits is stored whole, also where its last character
// takes two bytes.
TEST_F(CarsTest,
       ok_stores_chosen_and_typed_paths_whole_refuses_one_over_79_bytes_and_keeps_untouched_bytes) {
    // In a UTF-8 locale these bytes do not survive a trip through a QString, so writing the edit's
    // text back would damage them. The row must be left out of storing unless it was changed.
    doc.CarBitmaps[5].SetText("\xE9t\xE9.bmp");  // Windows-1252, not a name this system shows
    original = doc;
    const auto dialog = Open();
    boxes.FileChoices = {QStringLiteral("/New Art/Williams FW16.BMP")};
    Click(dialog->ChooseButton[0]);
    // 5 characters of folder, 73 of x and one that takes two bytes in UTF-8 make 79 characters but
    // 80 bytes, so a limit counted in characters would let the path through.
    const QString long80 =
        QStringLiteral("/Art/") + QString(73, QLatin1Char('x')) + QString::fromUtf8("\u00e9");
    ASSERT_EQ(Bytes(long80).size(), 80U);
    TypeInto(dialog->Edit[1], long80);
    Click(dialog->OKBtn);
    EXPECT_EQ(boxes.Errors,
              std::vector<QString>{QStringLiteral("The path\r\n%1\r\ntakes 80 bytes; the settings "
                                                  "hold a path of at most 79.")
                                       .arg(long80)});
    EXPECT_TRUE(dialog->isVisible());
    // The first row holds a valid new path, yet it is not stored either: one refused path keeps
    // the whole document as it was, and the dialog stays open for a correction.
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);

    boxes.Errors.clear();
    // Dropping the leading slash leaves 78 characters in 79 bytes, exactly the limit, with the
    // two-byte character still last.
    const QString fits79 = long80.mid(1);
    TypeInto(dialog->Edit[1], fits79);
    Click(dialog->OKBtn);
    EXPECT_TRUE(boxes.Errors.empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(doc.CarBitmaps[0].Text(), "/New Art/Williams FW16.BMP");
    EXPECT_EQ(doc.CarBitmaps[1].Text(), Bytes(fits79));
    EXPECT_EQ(doc.CarBitmaps[5], original.CarBitmaps[5]);
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(CarsTest, ok_without_a_change_keeps_the_document_saved) {
    doc.CarBitmaps[3].SetText("McLaren.bmp");
    const auto dialog = Open();
    Click(dialog->OKBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(CarsTest, a_bare_name_is_shown_from_the_last_settings_files_folder_else_the_start_folder) {
    QDir(folder.path()).mkpath(QStringLiteral("Seasons"));
    QDir(folder.path()).mkpath(QStringLiteral("Start"));
    // Both pictures have the same name but different sizes, so the size of the pixmap shows which
    // folder was used.
    WritePicture(PathIn(QStringLiteral("Seasons/Car3.bmp")), QSize(320, 200));
    WritePicture(PathIn(QStringLiteral("Start/Car3.bmp")), QSize(64, 40));
    doc.CarBitmaps[2].SetText("Car3.bmp");
    // The settings file itself is never made; its path only supplies the folder.
    state.LastFile = Bytes(PathIn(QStringLiteral("Seasons/1996.kvd")));
    state.StartDirectory = Bytes(PathIn(QStringLiteral("Start")));
    const auto dialog = Open();
    Click(dialog->ShowButton[2]);
    TBitmapDlg* viewer = dialog->Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->Image1->pixmap().size(), QSize(320, 200)) << "beside the settings file";

    // The folder is worked out at each click, so clearing the last file takes effect in the open
    // dialog.
    state.LastFile.clear();
    Click(dialog->ShowButton[2]);
    EXPECT_EQ(dialog->Viewer(), viewer) << "one viewer for every picture";
    EXPECT_EQ(viewer->Image1->pixmap().size(), QSize(64, 40)) << "from the start folder";
    EXPECT_TRUE(boxes.Errors.empty());
}

TEST_F(CarsTest, a_320_by_200_bitmap_gets_a_350_by_290_viewer_with_ok_at_136_230) {
    doc.CarBitmaps[0].SetText(
        Bytes(WritePicture(PathIn(QStringLiteral("car.bmp")), QSize(320, 200))));
    const auto dialog = Open();
    Click(dialog->ShowButton[0]);
    TBitmapDlg* viewer = dialog->Viewer();
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Bitmap Viewer"));
    // The viewer is 30 pixels wider and 90 higher than its picture: 320 + 30 = 350 and 200 + 90 =
    // 290.
    EXPECT_EQ(viewer->size(), QSize(350, 290));
    EXPECT_EQ(viewer->OKBtn->pos(), QPoint(136, 230));
    EXPECT_EQ(viewer->Bevel1->size(), QSize(330, 210));
    EXPECT_EQ(viewer->Image1->size(), QSize(320, 200));
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(viewer->parentWidget(), dialog.get()) << "owned by the cars dialog";
}

TEST_F(CarsTest, ok_and_escape_hide_the_viewer_and_closing_the_dialog_frees_it) {
    doc.CarBitmaps[0].SetText(
        Bytes(WritePicture(PathIn(QStringLiteral("car.bmp")), QSize(32, 20))));
    const auto dialog = Open();
    Click(dialog->ShowButton[0]);
    // A QPointer turns null when its object is destroyed, which is how the last check can see that
    // the viewer is gone.
    QPointer<TBitmapDlg> viewer = dialog->Viewer();
    Click(viewer->OKBtn);
    EXPECT_FALSE(viewer->isVisible());
    // OK only hid the viewer, so the same object can be shown again.
    Click(dialog->ShowButton[0]);
    EXPECT_TRUE(viewer->isVisible());
    QTest::keyClick(viewer, Qt::Key_Escape);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_TRUE(dialog->isVisible()) << "Escape in the viewer leaves the dialog open";
    Click(dialog->OKBtn);
    // The dialog object is still held here, so the viewer was freed by the closing and not by its
    // parent's destructor.
    EXPECT_TRUE(viewer.isNull());
}

TEST_F(CarsTest, missing_files_show_nothing_and_a_file_that_is_no_picture_is_named_in_an_error) {
    const QString notes = PathIn(QStringLiteral("Notes.bmp"));
    {
        // The block ends the file's life, which flushes and closes it before the viewer reads it.
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("these are my notes, not a picture");
    }
    doc.CarBitmaps[0].SetText(
        Bytes(WritePicture(PathIn(QStringLiteral("car.bmp")), QSize(32, 20))));
    doc.CarBitmaps[1].SetText(Bytes(PathIn(QStringLiteral("missing.bmp"))));
    doc.CarBitmaps[2].SetText(Bytes(notes));
    const auto dialog = Open();
    Click(dialog->ShowButton[1]);
    Click(dialog->ShowButton[3]);  // an empty row
    // The viewer exists after these clicks but stays hidden, as there was no picture to show.
    EXPECT_FALSE(dialog->Viewer()->isVisible());
    EXPECT_TRUE(boxes.Errors.empty()) << "a missing file is not reported";

    // A good picture is shown first, so that the failed one after it can be seen to leave the
    // viewer's picture and size alone.
    Click(dialog->ShowButton[0]);
    Click(dialog->ShowButton[2]);
    ASSERT_EQ(boxes.Errors.size(), 1u);
    EXPECT_TRUE(boxes.Errors[0].contains(notes)) << boxes.Errors[0].toStdString();
    EXPECT_TRUE(dialog->Viewer()->isVisible()) << "the viewer stays as it was";
    EXPECT_EQ(dialog->Viewer()->Image1->pixmap().size(), QSize(32, 20));
    // The same margins as for a large picture: 32 + 30 = 62 and 20 + 90 = 110.
    EXPECT_EQ(dialog->Viewer()->size(), QSize(62, 110));
}

TEST_F(CarsTest, the_viewer_shows_every_kind_of_picture_the_image_plugins_read) {
    const std::pair<const char*, const char*> kinds[] = {
        {"car.png", "PNG"}, {"car.ico", "ICO"}, {"CAR.BMP", "BMP"}};
    for (const auto& [name, format] : kinds) {
        // All the pictures have the same size, so each needs a new viewer; otherwise one left from
        // the pass before could satisfy the size check.
        TBitmapDlg viewer(nullptr);
        EXPECT_TRUE(viewer.ShowBitmap(
            WritePicture(PathIn(QString::fromLatin1(name)), QSize(48, 32), format)))
            << name;
        EXPECT_EQ(viewer.Image1->pixmap().size(), QSize(48, 32)) << name;
    }
    EXPECT_TRUE(boxes.Errors.empty());
}

TEST_F(CarsTest, help_shows_where_a_bare_name_is_looked_for) {
    const auto dialog = Open();
    QString text;
    QSize size;
    // A scroll bar that has nothing to scroll has the maximum 0, so -1 shows that the script never
    // ran.
    int hiddenLines = -1;
    // The script runs while the click below is handled, so the locals it fills by reference are
    // set once Click returns.
    boxes.DialogScripts.push_back([&](QDialog& popup) {
        auto* memo = popup.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        text = memo->toPlainText();
        size = popup.size();
        hiddenLines = memo->verticalScrollBar()->maximum();
    });
    Click(dialog->HelpBtn);
    EXPECT_EQ(text, QStringLiteral(
                        "If bitmap path is not specified, editor will try to find it in *.kvd or "
                        "current directory."));
    EXPECT_EQ(size.width(), 236);
    EXPECT_GE(size.height(), 50);
    EXPECT_EQ(hiddenLines, 0) << "the third line is shown whole";
}

class NosesTest : public DialogFixture<TCarNosesDlg> {};

TEST_F(NosesTest, a_stored_2_shows_checked_and_is_kept_until_its_box_is_unchecked) {
    // A check box tells only zero from non-zero. OK must therefore leave an untouched box's value
    // alone, or this 2 would come back as 1.
    doc.HighNose[4] = 2;
    doc.HighNose[9] = 1;
    doc.TeamNames[4].SetText("Footwork");
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Nosecones"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label5"))->text(),
              QStringLiteral("Footwork"));
    EXPECT_EQ(dialog->Label15->text(), QStringLiteral("( select teams with high nosecones )"));
    std::vector<int> checked;
    for (std::size_t team = 0; team < TeamCount; ++team) {
        // Array indices 4 and 9 become team numbers 5 and 10, as in the widget names.
        if (dialog->CheckBox[team]->isChecked()) checked.push_back(static_cast<int>(team) + 1);
    }
    EXPECT_EQ(checked, (std::vector<int>{5, 10}));
    Click(dialog->OKBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);

    // A second dialog on the same document starts from the kept 2, so the click on that box
    // unchecks it and stores 0.
    const auto again = Open();
    Click(again->CheckBox[4]);
    Click(again->CheckBox[3]);
    Click(again->OKBtn);
    EXPECT_EQ(doc.HighNose[4], 0);
    EXPECT_EQ(doc.HighNose[3], original.HighNose[3] == 0 ? 1 : 0);
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(NosesTest, teams_1_to_7_are_on_the_left_and_8_to_14_on_the_right_and_cancel_stores_nothing) {
    const auto dialog = Open();
    for (std::size_t team = 1; team < 7; ++team) {
        EXPECT_EQ(dialog->CheckBox[team]->x(), dialog->CheckBox[0]->x());
        EXPECT_GT(dialog->CheckBox[team]->y(), dialog->CheckBox[team - 1]->y());
        // Box team + 7 stands beside box team: index 13 is level with index 6 and to the right of
        // it.
        EXPECT_EQ(dialog->CheckBox[team + 7]->y(), dialog->CheckBox[team]->y());
        EXPECT_GT(dialog->CheckBox[team + 7]->x(), dialog->CheckBox[team]->x());
    }
    Click(dialog->CheckBox[0]);
    Click(dialog->CheckBox[13]);
    Click(dialog->CancelBtn);
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

}  // namespace
}  // namespace kelvo::testing
