// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap viewer beside the cars dialog on a game with a JAM file: the
// picture, the same picture as the game will show it after the reduction,
// the entries outlined and told, and the JAM saved as a picture.

#include "artwork/bitmap_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "artwork/cars_dialog.h"
#include "dialog_fixture.h"
#include "pictures/color_picture.h"
#include "pictures/jam_conversion.h"
#include "pictures/jam_file.h"
#include "platform/files.h"
#include "scripted_interaction.h"
#include "ui/interaction.h"

namespace kelvo::testing {
namespace {

// Drives the cars dialog against a temporary folder tree holding a copy of a sample JAM, then
// checks what the viewer shows and saves. The fixture reads the JAM once, so tests can paint
// pictures to its height and first entry, hand them to the dialog through the document, and
// compare the file afterwards with the bytes first read. Most save checks use scripted file
// choices, while the last test puts the real chooser on screen and answers it from a timer. File
// names pass through the encoding step here because the program takes them as byte strings.
std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Paths and the document must be set before the dialog is opened, so tests adjust state first and
// open through ShowCar. Checks in the constructor and in Painted are EXPECT, since googletest's
// ASSERT macros return without a value and only compile in void functions.
class ViewerTest : public DialogFixture<artwork::TJamsDlg> {
protected:
    ViewerTest() {
        QDir root(folder.path());
        root.mkpath(QStringLiteral("GP2/GAMEJAMS"));
        root.mkpath(QStringLiteral("Art"));
        jam = root.filePath(QStringLiteral("GP2/GAMEJAMS/WILLIAMS.JAM"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(KELVO_SAMPLE_JAM), jam));
        // QFile::copy carries the source's permissions over, so a read-only sample would otherwise
        // give a read-only copy.
        QFile::setPermissions(jam, QFile::ReadOwner | QFile::WriteOwner);
        state.Gp2Path = Bytes(root.filePath(QStringLiteral("GP2"))) + "/";
        state.StartDirectory = Bytes(root.path());
        // Kept as the reference for the later checks that neither viewing nor saving alters the
        // JAM.
        onDisk = files::ReadFile(Bytes(jam)).Value();
        const Result<pictures::JamFile> read = pictures::JamFile::Read(onDisk);
        EXPECT_TRUE(read);
        rows = read->Rows();
        // Copied by value, because the JamFile it comes from ends with the constructor. The sample
        // must hold at least one entry.
        entry = read->Entries().front();
    }

    QString PathIn(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // A PNG of the JAM's size whose first entry is painted in `colours`
    // distinct grey-blue stripes.
    QString Painted(int colours) const {
        QImage picture(256, rows, QImage::Format_RGB32);
        picture.fill(Qt::black);
        for (int y = entry.Y; y < entry.Y + entry.Height; ++y) {
            for (int x = 0; x < entry.Width; ++x) {
                // Integer division cuts the width into nearly equal stripes. With a width of 64
                // and 3 colours, x = 21 gives 63 / 64 = 0 and x = 22 gives 66 / 64 = 1. Every
                // stripe appears only if the entry is at least `colours` pixels wide.
                const int stripe = x * colours / entry.Width;
                // Red rises and blue falls by the same step: 3 colours give reds 0, 66 and 133
                // with blues 255, 189 and 122. Beyond 200 colours the division would make some
                // stripes equal.
                picture.setPixel(entry.X + x, y,
                                 qRgb(stripe * 200 / colours, 40, 255 - stripe * 200 / colours));
            }
        }
        // PNG is lossless, so the number of colours painted is the number the viewer reads back. A
        // second call in the same test overwrites this file.
        const QString path = PathIn(QStringLiteral("Art/car.png"));
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    // Puts the picture in the first car's slot before opening the dialog, then presses that slot's
    // button. The viewer belongs to the dialog, so the pointer is good only while `dialog` lives.
    artwork::TBitmapDlg* ShowCar(const QString& picture) {
        doc.CarBitmaps[0].SetText(Bytes(picture));
        dialog = Open();
        Click(dialog->ShowButton[0]);
        return dialog->Viewer();
    }

    // Members are destroyed in reverse order, so the dialog goes before the folder whose files it
    // was given.
    QTemporaryDir folder;
    QString jam;
    std::vector<std::uint8_t> onDisk;
    int rows = 0;
    pictures::JamEntry entry;
    std::unique_ptr<artwork::TJamsDlg> dialog;
};

TEST_F(ViewerTest, a_picture_with_too_many_colours_is_shown_reduced_beside_it_its_entry_in_red) {
    // Five more colours than slots forces a reduction, and each stripe needs a column of its own:
    // 16 slots would need an entry at least 21 pixels wide.
    ASSERT_GE(entry.Width, static_cast<int>(entry.PaletteSize) + 5);
    const int colours = static_cast<int>(entry.PaletteSize) + 5;
    artwork::TBitmapDlg* viewer = ShowCar(Painted(colours));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->Image1->pixmap().size(), QSize(256, rows));
    ASSERT_TRUE(viewer->GameImage->isVisible());
    EXPECT_EQ(viewer->GameImage->pixmap().size(), QSize(256, rows));
    EXPECT_GT(viewer->GameImage->x(), viewer->Image1->geometry().right()) << "beside it";
    EXPECT_TRUE(viewer->EntriesLbl->isVisible());
    EXPECT_GT(viewer->EntriesLbl->y(), viewer->GameImage->geometry().bottom()) << "below both";
    EXPECT_TRUE(viewer->EntriesLbl->text().contains(
        QStringLiteral("#1: %1 colours, %2 slots").arg(colours).arg(entry.PaletteSize)))
        << viewer->EntriesLbl->text().toStdString();
    EXPECT_TRUE(viewer->EntriesLbl->text().contains(QStringLiteral("color:#c00000")));

    const QImage game = viewer->GameImage->pixmap().toImage();
    // The entry's top left corner lies on the outline, so one pixel tells its colour.
    EXPECT_EQ(game.pixelColor(entry.X, entry.Y), QColor(255, 0, 0)) << "outlined in red";
    QSet<QRgb> inside;
    // Starts and stops one pixel inside the entry, so the outline's red is not counted among the
    // picture's colours.
    for (int y = entry.Y + 1; y < entry.Y + entry.Height - 1; ++y) {
        for (int x = entry.X + 1; x < entry.X + entry.Width - 1; ++x)
            inside.insert(game.pixel(x, y));
    }
    EXPECT_LE(inside.size(), static_cast<qsizetype>(entry.PaletteSize))
        << "the game's view holds no more colours than the entry has slots";
    // Without a lower bound, a view filled with one flat colour would pass the check above.
    EXPECT_GT(inside.size(), 1);
    EXPECT_EQ(files::ReadFile(Bytes(jam)).Value(), onDisk) << "looking changes nothing";
    EXPECT_TRUE(viewer->SaveBtn->isVisible());
    EXPECT_TRUE(boxes.Errors.empty());
    ASSERT_TRUE(viewer->grab().save(PathIn(QStringLiteral("viewer.png"))));
}

TEST_F(ViewerTest, a_picture_that_fits_keeps_its_colours_and_one_of_another_size_says_why) {
    // Exactly as many colours as slots is the boundary case: it must still count as fitting.
    artwork::TBitmapDlg* viewer = ShowCar(Painted(static_cast<int>(entry.PaletteSize)));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->GameImage->isVisible());
    EXPECT_FALSE(viewer->EntriesLbl->text().contains(QStringLiteral("color:#c00000")))
        << viewer->EntriesLbl->text().toStdString();
    const QImage game = viewer->GameImage->pixmap().toImage();
    EXPECT_EQ(game.pixelColor(entry.X, entry.Y), QColor(255, 255, 0)) << "outlined, not red";

    QImage other(256, rows + 3, QImage::Format_RGB32);
    other.fill(Qt::blue);
    const QString tall = PathIn(QStringLiteral("Art/tall.png"));
    ASSERT_TRUE(other.save(tall, "PNG"));
    doc.CarBitmaps[0].SetText(Bytes(tall));
    // The dialog is already open, so it is shown again after the document changes. The checks
    // below go on using the same viewer pointer.
    dialog->FormShow();
    Click(dialog->ShowButton[0]);
    // Three rows too many rule out the game's view, but the picture itself is still shown at its
    // full size.
    EXPECT_EQ(viewer->Image1->pixmap().size(), QSize(256, rows + 3));
    EXPECT_FALSE(viewer->GameImage->isVisible());
    EXPECT_TRUE(viewer->EntriesLbl->isVisible());
    EXPECT_TRUE(viewer->EntriesLbl->text().contains(QStringLiteral("cannot repaint")))
        << viewer->EntriesLbl->text().toStdString();
    EXPECT_TRUE(boxes.Errors.empty());
}

TEST_F(ViewerTest, without_the_games_jam_the_viewer_is_as_it_always_was) {
    // Must come before ShowCar opens the dialog. The folder does not exist, so no JAM can be found
    // under it.
    state.Gp2Path = Bytes(PathIn(QStringLiteral("Nowhere"))) + "/";
    artwork::TBitmapDlg* viewer = ShowCar(Painted(3));
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->GameImage->isVisible());
    EXPECT_FALSE(viewer->EntriesLbl->isVisible());
    EXPECT_FALSE(viewer->SaveBtn->isVisible()) << "no JAM to save";
    // With no second picture and no entry text, the window is just the picture plus fixed margins.
    EXPECT_EQ(viewer->size(), QSize(256 + 30, rows + 90));
}

TEST_F(ViewerTest, the_jam_on_view_is_saved_as_a_png_or_bitmap_and_a_failure_is_named) {
    artwork::TBitmapDlg* viewer = ShowCar(Painted(3));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->SaveBtn->isVisible());
    const QString png = PathIn(QStringLiteral("Art/start.png"));
    const QString bmp = PathIn(QStringLiteral("Art/start.bmp"));
    // One answer for each press of the save button, the PNG first and then the bitmap.
    boxes.FileChoices = {png, bmp};
    Click(viewer->SaveBtn);
    Click(viewer->SaveBtn);
    ASSERT_EQ(boxes.FileRequests.size(), 2u);
    EXPECT_EQ(boxes.FileRequests[0].Mode, QFileDialog::AcceptSave);
    const QString expected = PathIn(QStringLiteral("expected.png"));
    ASSERT_TRUE(pictures::ConvertJamToBitmap(Bytes(jam), Bytes(expected)).Ok());
    // Compared byte for byte with the converter's own output, so the viewer's PNG has to match a
    // direct conversion of the JAM.
    EXPECT_EQ(files::ReadFile(Bytes(png)).Value(), files::ReadFile(Bytes(expected)).Value());
    EXPECT_TRUE(pictures::LooksLikePng(files::ReadFile(Bytes(png)).Value()));
    const Result<pictures::BmpImage> saved =
        pictures::BmpImage::Read(files::ReadFile(Bytes(bmp)).Value());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Height(), rows);
    EXPECT_TRUE(boxes.Errors.empty());

    // The folder is missing, so the write fails. Exactly one error must appear, and it must name
    // the full path.
    boxes.FileChoices = {PathIn(QStringLiteral("No Folder/start.png"))};
    Click(viewer->SaveBtn);
    ASSERT_EQ(boxes.Errors.size(), 1u);
    EXPECT_TRUE(boxes.Errors[0].contains(PathIn(QStringLiteral("No Folder/start.png"))))
        << boxes.Errors[0].toStdString();
}

// Every box recorded as before, but file choosers are the real ones, run
// modally, for a test to drive as a user would.
class RealChoosers : public ScriptedInteraction {
public:
    explicit RealChoosers(ScriptedInteraction& restored) : restored_(restored) {}
    // Puts the fixture's interaction back even when a failed ASSERT leaves the test early. The
    // restored object must outlive this one.
    ~RealChoosers() override { ui::SetInteraction(&restored_); }
    std::optional<QString> ChooseFile(QFileDialog& chooser) override {
        return ui::DefaultInteraction().ChooseFile(chooser);
    }

private:
    ScriptedInteraction& restored_;
};

// What the chooser offered on opening, recorded before any key is pressed.
struct ChooserSeen {
    QString Folder;
    QStringList Filters;
};

// Once the save chooser is up: picks the filter `downs` entries below the
// first with the arrow key, types the name and presses Return.
void AnswerSaveChooser(int downs, const QString& name, ChooserSeen& seen) {
    // Must be called before the click that opens the chooser: that click blocks in the modal loop,
    // and the timer fires inside it. `seen` is captured by reference and must still exist then,
    // while the name is copied. An ASSERT in here leaves only the lambda, not the test.
    QTimer::singleShot(0, [=, &seen] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr) << "no modal file chooser";
        seen = {chooser->directory().absolutePath(), chooser->nameFilters()};
        // These are the object names inside Qt's own widget dialog; a native chooser has no such
        // children.
        auto* types = chooser->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* edit = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (types == nullptr || edit == nullptr) {
            // Closing the chooser ends its modal loop; otherwise the click that opened it would
            // never return.
            chooser->reject();
            FAIL() << "the chooser has no filter list or name field";
        }
        QApplication::setActiveWindow(chooser);
        types->setFocus();
        // The list starts at its first filter, so 0 keeps PNG and 1 moves to Bitmap.
        for (int i = 0; i < downs; ++i) QTest::keyClick(types, Qt::Key_Down);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        // Gives the event loop time to act on Return before checking whether the chooser has
        // closed.
        QTest::qWait(50);
        if (chooser->isVisible()) {
            chooser->reject();
            ADD_FAILURE() << "Return left the chooser open";
        }
    });
}

TEST_F(ViewerTest, the_real_save_chooser_writes_the_jam_as_the_kind_of_picture_its_filter_names) {
    artwork::TBitmapDlg* viewer = ShowCar(Painted(3));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->SaveBtn->isVisible());
    const QString expected = PathIn(QStringLiteral("expected.png"));
    ASSERT_TRUE(pictures::ConvertJamToBitmap(Bytes(jam), Bytes(expected)).Ok());
    // From here on boxes are recorded in `real`, which is why its error list is the one checked at
    // the end.
    RealChoosers real(boxes);

    // A bare name under the first filter gets the PNG ending.
    ChooserSeen seen;
    AnswerSaveChooser(0, PathIn(QStringLiteral("Art/start")), seen);
    Click(viewer->SaveBtn);
    EXPECT_EQ(seen.Folder, QFileInfo(jam).absolutePath()) << "opens in the JAM's folder";
    EXPECT_EQ(seen.Filters,
              (QStringList{QStringLiteral("PNG (*.png)"), QStringLiteral("Bitmap (*.bmp)")}));
    const Result<files::Bytes> png =
        files::ReadFile(Bytes(PathIn(QStringLiteral("Art/start.png"))));
    ASSERT_TRUE(png) << png.Error().Text;
    EXPECT_EQ(*png, files::ReadFile(Bytes(expected)).Value());

    // The bitmap filter chosen, a bare name becomes a bitmap.
    AnswerSaveChooser(1, PathIn(QStringLiteral("Art/paint")), seen);
    Click(viewer->SaveBtn);
    const Result<files::Bytes> bmp =
        files::ReadFile(Bytes(PathIn(QStringLiteral("Art/paint.bmp"))));
    ASSERT_TRUE(bmp) << "the bitmap filter gives a .bmp name: " << bmp.Error().Text;
    EXPECT_FALSE(pictures::LooksLikePng(*bmp));
    const Result<pictures::BmpImage> saved = pictures::BmpImage::Read(*bmp);
    ASSERT_TRUE(saved) << saved.Error().Text;
    EXPECT_EQ(saved->Height(), rows);
    // The ending must follow the chosen filter alone, with no PNG written beside the bitmap.
    EXPECT_FALSE(QFile::exists(PathIn(QStringLiteral("Art/paint.png"))));
    EXPECT_TRUE(real.Errors.empty());
    EXPECT_EQ(files::ReadFile(Bytes(jam)).Value(), onDisk) << "saving leaves the JAM alone";
}

}  // namespace
}  // namespace kelvo::testing
