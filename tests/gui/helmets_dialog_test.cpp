// Helmets through its widgets: the bitmap shown beside the drivers' names,
// dragging with real mouse events, loading and saving all helmets or one,
// OK with and without a path, and files that are not what it needs.

#include "artwork/helmets_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "dialog_fixture.h"
#include "pictures/helmet_sheet.h"
#include "pictures/palette.h"
#include "platform/byte_order.h"
#include "sample_document.h"

namespace kelvo::testing {
namespace {

using artwork::THelmetsDlg;
using pictures::BmpImage;
using pictures::Point;

// Helmet h fills its cell with entry h + 1; its top left pixel is h + 101.
BmpImage NumberedHelmetsFile() {
    BmpImage file = pictures::BlankHelmetsFile();
    for (int h = 0; h < pictures::HelmetCount; ++h) {
        const Point at = pictures::FileCellPlace(h);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 74; ++x)
                file.SetPixel({at.X + x, at.Y + y}, static_cast<std::uint8_t>(h + 1));
        }
        file.SetPixel(at, static_cast<std::uint8_t>(h + 101));
    }
    // Outside the cells: kept as loaded.
    file.SetPixel({255, 179}, 77);
    return file;
}

QByteArray BytesOf(const BmpImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.Bytes().data()),
                      static_cast<qsizetype>(image.Bytes().size()));
}

class HelmetsTest : public DialogFixture<THelmetsDlg> {
protected:
    HelmetsTest() {
        FillSampleDocument(doc, state);
        WriteFile(bitmap, BytesOf(NumberedHelmetsFile()));
        doc.HelmetsBitmap.SetText(Bytes(bitmap));
    }

    QString PathIn(const QString& name) const { return QDir(temporary.path()).filePath(name); }
    static std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static BmpImage ReadBitmap(const QString& path) {
        const QByteArray bytes = ReadFile(path);
        const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        pictures::BmpReadResult result = BmpImage::Read(data);
        EXPECT_TRUE(result.Image.has_value()) << path.toStdString();
        return result.Image ? std::move(*result.Image) : pictures::BlankSingleHelmet();
    }

    // The helmet whose cell fills display place h, or -1 for an empty one.
    // Read from the display image, after checking that the picture shows it.
    static int Shown(const THelmetsDlg& dialog, int h) {
        EXPECT_TRUE(ShowsItsDisplay(dialog));
        const Point at = pictures::DisplayCellPlace(h);
        return dialog.Editor().DisplayImage().PixelAt({at.X + 1, at.Y + 1}) - 1;
    }
    static std::uint8_t FrameColour(const THelmetsDlg& dialog, int h) {
        EXPECT_TRUE(ShowsItsDisplay(dialog));
        return dialog.Editor().DisplayImage().PixelAt({106 * (h / 14) + 3, 7 + 20 * (h % 14)});
    }
    static bool ShowsItsDisplay(const THelmetsDlg& dialog) {
        return dialog.HelmetsImg->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
               artwork::ToQImage(dialog.Editor().DisplayImage())
                   .convertToFormat(QImage::Format_RGB32);
    }
    static QPoint Centre(int h) {
        const Point at = pictures::DisplayCellPlace(h);
        return {at.X + 37, at.Y + 7};
    }
    static void Drag(THelmetsDlg& dialog, QPoint from, QPoint to) {
        QTest::mousePress(dialog.HelmetsImg, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(dialog.HelmetsImg, from + (to - from) * step / 4);
        QTest::mouseRelease(dialog.HelmetsImg, Qt::LeftButton, {}, to);
    }
    static std::vector<int> AllShown(const THelmetsDlg& dialog) {
        std::vector<int> shown;
        for (int h = 0; h < pictures::HelmetCount; ++h) shown.push_back(Shown(dialog, h));
        return shown;
    }
    static std::vector<int> InOrder() {
        std::vector<int> order;
        for (int h = 0; h < pictures::HelmetCount; ++h) order.push_back(h);
        return order;
    }

    QTemporaryDir temporary;
    QString bitmap = PathIn(QStringLiteral("Helmets.bmp"));
};

TEST_F(HelmetsTest, shows_the_bitmaps_helmets_in_two_columns_beside_the_drivers_names) {
    const auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Helmets"));
    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap) << "letter case kept";
    EXPECT_EQ(dialog->HelmetsEB->maxLength(), 79);
    EXPECT_EQ(dialog->HelmetsImg->size(), QSize(200, 290));
    EXPECT_EQ(AllShown(*dialog), InOrder());
    EXPECT_EQ(FrameColour(*dialog, 0), pictures::SelectedFrame);
    // The display keeps the helmet palette: entry 200 is the background.
    EXPECT_EQ(pictures::EntryRgb(pictures::HelmetPalette(), 200), 0x97AB7FU);
    EXPECT_EQ(dialog->Editor().DisplayImage().ColorEntry(200)[2], 0x97);
    for (int h = 0; h < pictures::HelmetCount; ++h) {
        QLabel* name = dialog->findChild<QLabel*>(QStringLiteral("Label%1").arg(h + 2));
        ASSERT_EQ(name, dialog->Names[static_cast<std::size_t>(h)]);
        EXPECT_EQ(name->text().toStdString(), doc.DriverNames[static_cast<std::size_t>(h)].Text());
        const QPoint nameCentre = name->mapTo(dialog.get(), name->rect().center());
        const QPoint helmetCentre = dialog->HelmetsImg->mapTo(dialog.get(), Centre(h));
        EXPECT_LE(std::abs(nameCentre.y() - helmetCentre.y()), 1)
            << "name " << h << " level with its helmet";
        EXPECT_EQ(nameCentre.x() < helmetCentre.x(), h < 14) << h;
    }
    EXPECT_EQ(dialog->Names[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(HelmetsTest,
       dragging_driver_3_onto_driver_20_swaps_them_and_ok_writes_them_at_their_new_cells) {
    const auto dialog = Open();
    Drag(*dialog, Centre(2), Centre(19));
    std::vector<int> expected = InOrder();
    std::swap(expected[2], expected[19]);
    EXPECT_EQ(AllShown(*dialog), expected);
    EXPECT_EQ(FrameColour(*dialog, 19), pictures::SelectedFrame);
    EXPECT_EQ(FrameColour(*dialog, 2), pictures::NoFrame);
    Click(dialog->OK);
    EXPECT_FALSE(dialog->isVisible());
    const BmpImage written = ReadBitmap(bitmap);
    EXPECT_EQ(written.PixelAt({1, 31}), 19 + 1) << "driver 20's helmet at (0, 30)";
    EXPECT_EQ(written.PixelAt({0, 30}), 19 + 101);
    EXPECT_EQ(written.PixelAt({75, 106}), 2 + 1) << "driver 3's helmet at (74, 105)";
    EXPECT_EQ(written.PixelAt({74, 105}), 2 + 101);
    EXPECT_EQ(written.PixelAt({255, 179}), 77) << "outside the cells as loaded";
    EXPECT_EQ(doc, original) << "the path did not change";
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(HelmetsTest, while_dragging_the_target_has_a_red_frame) {
    const auto dialog = Open();
    QTest::mousePress(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(4));
    QTest::mouseMove(dialog->HelmetsImg, Centre(25));
    EXPECT_EQ(FrameColour(*dialog, 25), pictures::DropTargetFrame);
    EXPECT_EQ(FrameColour(*dialog, 4), pictures::NoFrame);
    QTest::mouseMove(dialog->HelmetsImg, Centre(4));
    EXPECT_EQ(FrameColour(*dialog, 4), pictures::SelectedFrame);
    QTest::mouseRelease(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(4));
    EXPECT_EQ(AllShown(*dialog), InOrder());
}

TEST_F(HelmetsTest, pressing_and_releasing_on_one_helmet_only_moves_the_frame) {
    const auto dialog = Open();
    QTest::mouseClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(9));
    EXPECT_EQ(AllShown(*dialog), InOrder());
    EXPECT_EQ(FrameColour(*dialog, 9), pictures::SelectedFrame);
    EXPECT_EQ(FrameColour(*dialog, 0), pictures::NoFrame);
    EXPECT_EQ(dialog->Editor().Selected(), 9);
}

TEST_F(HelmetsTest,
       a_drag_ending_outside_the_picture_leaves_both_helmets_and_the_frame_on_its_origin) {
    const auto dialog = Open();
    Drag(*dialog, Centre(6), Centre(22));
    Drag(*dialog, Centre(22), QPoint(260, 120));
    std::vector<int> expected = InOrder();
    std::swap(expected[6], expected[22]);
    EXPECT_EQ(AllShown(*dialog), expected);
    EXPECT_EQ(FrameColour(*dialog, 22), pictures::SelectedFrame);
    EXPECT_EQ(dialog->Editor().Selected(), 22);
}

TEST_F(HelmetsTest, a_click_on_the_first_helmet_right_after_load_all_helmets_changes_nothing) {
    doc.HelmetsBitmap.SetText("");
    const auto dialog = Open();
    EXPECT_EQ(AllShown(*dialog), std::vector<int>(28, -1)) << "no file: empty cells";
    boxes.FileChoices.push_back(bitmap);
    Click(dialog->LoadHelmetsSB);
    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap);
    const QImage loaded = dialog->HelmetsImg->pixmap().toImage();
    QTest::mouseClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(0));
    EXPECT_EQ(dialog->HelmetsImg->pixmap().toImage(), loaded);
    EXPECT_EQ(boxes.FileRequests.at(0).ObjectName, QStringLiteral("OpenDialog1"));
    EXPECT_EQ(boxes.FileRequests.at(0).Mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(boxes.FileRequests.at(0).Filters, QStringList{QStringLiteral("Bitmap (*.bmp)")});
}

TEST_F(HelmetsTest, the_choosers_start_at_the_named_file) {
    const auto dialog = Open();
    boxes.FileChoices.push_back(std::nullopt);
    Click(dialog->SaveHelmetsSB);
    ASSERT_EQ(boxes.FileRequests.size(), 1U);
    EXPECT_EQ(boxes.FileRequests[0].ObjectName, QStringLiteral("SaveDialog1"));
    EXPECT_EQ(boxes.FileRequests[0].Directory, QDir(temporary.path()).absolutePath());
    EXPECT_EQ(boxes.FileRequests[0].FileName, QStringLiteral("Helmets.bmp"));
    EXPECT_EQ(boxes.FileRequests[0].Mode, QFileDialog::AcceptSave);
}

TEST_F(
    HelmetsTest,
    a_double_click_loads_a_single_helmet_into_the_clicked_place_and_the_press_after_it_is_ignored) {
    BmpImage single = pictures::BlankSingleHelmet();
    single.FillPixels(150);
    const QString singlePath = PathIn(QStringLiteral("one.bmp"));
    WriteFile(singlePath, BytesOf(single));
    const auto dialog = Open();
    boxes.FileChoices.push_back(singlePath);
    // As the toolkit reports a double click: press, release, the double
    // click in place of the second press, release.
    QTest::mouseClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(17));
    QTest::mouseDClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(17));
    EXPECT_EQ(Shown(*dialog, 17), 149);
    EXPECT_EQ(Shown(*dialog, 16), 16);
    EXPECT_EQ(dialog->Editor().Selected(), 17);
    EXPECT_FALSE(dialog->Editor().MouseDown())
        << "the press after the double click started nothing";
    QTest::mouseMove(dialog->HelmetsImg, Centre(3));
    QTest::mouseRelease(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(3));
    EXPECT_EQ(boxes.FileRequests.size(), 1U);
    EXPECT_EQ(Shown(*dialog, 3), 3);
    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap) << "a single helmet names no bitmap";
}

TEST_F(HelmetsTest, a_single_helmet_saved_from_helmet_15_is_a_2218_byte_bitmap_with_zero_padding) {
    const auto dialog = Open();
    QTest::mouseClick(dialog->HelmetsImg, Qt::LeftButton, {}, Centre(15));
    const QString target = PathIn(QStringLiteral("single.bmp"));
    boxes.FileChoices.push_back(target);
    Click(dialog->SaveHelmetSB);
    const QByteArray bytes = ReadFile(target);
    ASSERT_EQ(bytes.size(), 2218);
    EXPECT_EQ(bytes.left(1078), BytesOf(pictures::BlankSingleHelmet()).left(1078));
    for (int row = 0; row < 15; ++row) {
        EXPECT_EQ(bytes[1078 + row * 76 + 74], '\0');
        EXPECT_EQ(bytes[1078 + row * 76 + 75], '\0');
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[1078 + row * 76 + 10]), 16);
    }
    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap);
    Click(dialog->BitBtn1);
    EXPECT_TRUE(QFile::exists(target)) << "what the save buttons wrote stays";
    EXPECT_EQ(doc, original);
}

TEST_F(HelmetsTest, save_all_helmets_writes_the_bitmap_and_names_it_and_cancel_keeps_the_document) {
    const auto dialog = Open();
    Drag(*dialog, Centre(0), Centre(27));
    const QString target = PathIn(QStringLiteral("Season.bmp"));
    boxes.FileChoices.push_back(target);
    Click(dialog->SaveHelmetsSB);
    EXPECT_EQ(dialog->HelmetsEB->text(), target);
    const BmpImage written = ReadBitmap(target);
    EXPECT_EQ(written.PixelAt(pictures::FileCellPlace(0)), 27 + 101);
    EXPECT_EQ(written.PixelAt(pictures::FileCellPlace(27)), 0 + 101);
    Click(dialog->BitBtn1);
    EXPECT_EQ(doc, original);
    EXPECT_EQ(ReadBitmap(bitmap).PixelAt({0, 0}), 101) << "the named bitmap untouched";
}

TEST_F(HelmetsTest, ok_with_an_empty_path_asks_and_yes_writes_where_the_user_says) {
    doc.HelmetsBitmap.SetText("");
    const auto dialog = Open();
    const QString target = PathIn(QStringLiteral("New Helmets.bmp"));
    boxes.Answers.push_back(ui::Answer::Yes);
    boxes.FileChoices.push_back(target);
    Click(dialog->OK);
    EXPECT_EQ(boxes.Questions, (std::vector<QString>{"Do you want to save changes?"}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ReadFile(target), BytesOf(pictures::BlankHelmetsFile())) << "a bitmap of empty cells";
    EXPECT_EQ(doc.HelmetsBitmap.Text(), Bytes(target));
    EXPECT_FALSE(state.DocumentSaved);
}

TEST_F(HelmetsTest, ok_with_an_empty_path_and_no_stores_the_empty_path_and_cancel_stays) {
    const auto dialog = Open();
    dialog->HelmetsEB->clear();
    boxes.Answers = {ui::Answer::Cancel, ui::Answer::No};
    Click(dialog->OK);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc, original);
    Click(dialog->OK);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(doc.HelmetsBitmap.Text(), "");
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_TRUE(boxes.FileRequests.empty());
    EXPECT_EQ(ReadBitmap(bitmap).PixelAt({0, 0}), 101);
}

TEST_F(HelmetsTest, a_path_naming_no_file_opens_empty_and_ok_makes_the_file_there) {
    const QString target = PathIn(QStringLiteral("Later.BMP"));
    doc.HelmetsBitmap.SetText(Bytes(target));
    const auto dialog = Open();
    EXPECT_EQ(AllShown(*dialog), std::vector<int>(28, -1));
    Click(dialog->OK);
    EXPECT_EQ(ReadFile(target), BytesOf(pictures::BlankHelmetsFile()));
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(HelmetsTest, a_bitmap_that_cannot_be_written_is_reported_and_ok_changes_nothing) {
    const auto dialog = Open();
    const QString target = PathIn(QStringLiteral("missing/helmets.bmp"));
    dialog->HelmetsEB->setText(target);
    Click(dialog->OK);
    ASSERT_EQ(boxes.Errors.size(), 1U);
    EXPECT_TRUE(boxes.Errors[0].startsWith(QStringLiteral("Cannot write the file ") + target +
                                           QStringLiteral(":\r\n")))
        << boxes.Errors[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(doc, original);
    EXPECT_TRUE(state.DocumentSaved);
}

TEST_F(HelmetsTest, every_kind_of_wrong_file_is_refused_and_nothing_changes) {
    const QByteArray good = BytesOf(pictures::BlankHelmetsFile());
    const QByteArray goodSingle = BytesOf(pictures::BlankSingleHelmet());
    const auto patched = [](QByteArray bytes, std::size_t offset, std::uint32_t value, int width) {
        auto* data = reinterpret_cast<std::uint8_t*>(bytes.data());
        const std::span<std::uint8_t> span(data, static_cast<std::size_t>(bytes.size()));
        if (width == 2)
            bytes::WriteLe16(span, offset, static_cast<std::uint16_t>(value));
        else
            bytes::WriteLe32(span, offset, value);
        return bytes;
    };
    struct Case {
        const char* What;
        QByteArray File;
        bool All;
    };
    const Case cases[] = {
        {"a text file", QByteArray("not a picture"), true},
        {"24 bits a pixel", patched(good, 28, 24, 2), true},
        {"compressed", patched(good, 30, 1, 4), true},
        {"256 x 181", BytesOf(BmpImage::Blank({256, 181}, pictures::HelmetPalette())), true},
        {"a single helmet for all", goodSingle, true},
        {"truncated", good.left(good.size() - 100), true},
        {"pixels beyond the end", patched(good, 10, 50000, 4), true},
        {"a header size beyond the file", patched(good.left(120), 14, 124, 4), true},
        {"all helmets for one", good, false},
        {"75 x 15", BytesOf(BmpImage::Blank({75, 15}, pictures::HelmetPalette())), false},
        {"an empty file", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        boxes.Errors.clear();
        const auto dialog = Open();
        const QString path = PathIn(QStringLiteral("wrong.bmp"));
        WriteFile(path, c.File);
        const QImage before = dialog->HelmetsImg->pixmap().toImage();
        boxes.FileChoices.push_back(path);
        Click(c.All ? dialog->LoadHelmetsSB : dialog->LoadHelmetSB);
        ASSERT_EQ(boxes.Errors.size(), 1U);
        EXPECT_EQ(boxes.Errors[0],
                  c.All ? QString::fromUtf8("The file is not a 256 × 180 bitmap with 256 colours.")
                        : QString::fromUtf8("The file is not a 74 × 15 bitmap with 256 colours."));
        EXPECT_EQ(dialog->HelmetsImg->pixmap().toImage(), before);
        EXPECT_EQ(dialog->HelmetsEB->text(), bitmap);
        Click(dialog->OK);
        EXPECT_EQ(doc, original);
        EXPECT_EQ(ReadBitmap(bitmap).PixelAt({0, 0}), 101);
    }
}

TEST_F(HelmetsTest,
       a_named_file_that_is_no_helmets_bitmap_is_reported_on_opening_and_never_written_over) {
    const QByteArray notes("my notes, not a bitmap");
    WriteFile(bitmap, notes);
    const auto dialog = Open();
    EXPECT_EQ(boxes.Errors, (std::vector<QString>{QString::fromUtf8(
                                "The file is not a 256 × 180 bitmap with 256 colours.")}));
    EXPECT_EQ(AllShown(*dialog), std::vector<int>(28, -1));
    Click(dialog->OK);
    EXPECT_EQ(boxes.Errors.size(), 2U);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ReadFile(bitmap), notes);
    const QString other = PathIn(QStringLiteral("other.bmp"));
    dialog->HelmetsEB->setText(other);
    Click(dialog->OK);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ReadFile(other), BytesOf(pictures::BlankHelmetsFile()));
    EXPECT_EQ(doc.HelmetsBitmap.Text(), Bytes(other));
}

TEST_F(HelmetsTest, a_file_that_cannot_be_read_is_reported_with_its_name) {
    const auto dialog = Open();
    boxes.FileChoices.push_back(temporary.path());
    Click(dialog->LoadHelmetsSB);
    ASSERT_EQ(boxes.Errors.size(), 1U);
    EXPECT_TRUE(
        boxes.Errors[0].startsWith(QStringLiteral("Cannot read the file ") + temporary.path()));
    EXPECT_EQ(AllShown(*dialog), InOrder());
}

TEST_F(HelmetsTest, a_chosen_path_longer_than_the_settings_can_hold_is_refused) {
    const auto dialog = Open();
    const QString longPath = PathIn(QString(90, QLatin1Char('h')) + QStringLiteral(".bmp"));
    boxes.FileChoices.push_back(longPath);
    Click(dialog->SaveHelmetsSB);
    ASSERT_EQ(boxes.Errors.size(), 1U);
    EXPECT_TRUE(boxes.Errors[0].endsWith(QStringLiteral("is longer than 79 characters.")));
    EXPECT_FALSE(QFile::exists(longPath));
    EXPECT_EQ(dialog->HelmetsEB->text(), bitmap);
}

}  // namespace
}  // namespace kelvo::testing
