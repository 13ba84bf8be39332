// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in converter kelvo-jam as the first choice of runner: offered
// first by the Configuration dialog, taken by the Gp2jam Manager when no
// runner is chosen, and run for real on a game's JAM file, which the bitmap
// viewer then shows.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTest>

#include "app/config_dialog.h"
#include "artwork/bitmap_viewer.h"
#include "artwork/jam_manager_dialog.h"
#include "artwork/jam_runner.h"
#include "dialog_fixture.h"
#include "pictures/jam_conversion.h"
#include "pictures/jam_file.h"
#include "platform/files.h"
#include "scripted_interaction.h"
#include "tests/support/reachable_path.h"

namespace kelvo::testing {
namespace {

// The tests follow the runner from choice to use: the configuration dialog offers it,
// ChosenDosRunner picks it from settings, PATH and COMSPEC, and the manager dialog runs it on a
// JAM file. The fixture makes the folders and settings, while PrepareGame makes the files and must
// come before a conversion. Its expected bytes come from calling the conversion code directly on a
// copy, so the run is checked against the same code in-process. Paths pass from Qt to the core as
// bytes in the file name encoding.
std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Sets an environment variable for the test's length.
class EnvironmentGuard {
public:
    // The members are initialised before the body runs, so the old value is read before it is
    // overwritten. The name is kept as a pointer and must outlive the guard, as a string literal
    // does.
    EnvironmentGuard(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    // qgetenv gives an empty array for an unset variable too, so had_ decides between restoring a
    // value and removing the variable.
    ~EnvironmentGuard() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// An executable file of the name in the folder.
QString Program(const QTemporaryDir& folder, const char* name) {
    const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    // The new mode has no write bit, so it is set only after the content is written and the file
    // closed.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    return path;
}

TEST(BuiltInConverter, the_configuration_offers_it_first_and_puts_it_into_the_runner) {
    ScriptedInteraction boxes;
    WorkingState state;
    {
        // With neither program given, no converter button is made and the pointer stays null.
        app::TConfigDlg dialog(nullptr, state, std::nullopt, std::nullopt);
        EXPECT_EQ(dialog.ConverterBtn, nullptr) << "offered only when installed";
    }
    app::TConfigDlg dialog(nullptr, state, QStringLiteral("/usr/bin/kelvo-dosbox"),
                           QStringLiteral("/usr/bin/kelvo-jam"));
    // Shown first, because the x positions compared below mean something only once the buttons
    // have been laid out.
    dialog.show();
    ASSERT_NE(dialog.ConverterBtn, nullptr);
    ASSERT_NE(dialog.DosBoxBtn, nullptr);
    EXPECT_LT(dialog.ConverterBtn->x(), dialog.DosBoxBtn->x()) << "the first choice";
    Click(dialog.ConverterBtn);
    EXPECT_EQ(dialog.DosRunnerEB->text(), QStringLiteral("/usr/bin/kelvo-jam"));
    Click(dialog.OKBtn);
    EXPECT_EQ(state.DosRunner, "/usr/bin/kelvo-jam");
}

TEST(BuiltInConverter, it_runs_the_conversions_when_no_runner_is_chosen_before_comspec) {
    QTemporaryDir bin;
    // PATH names just the empty temporary folder, so a converter installed on the test machine is
    // not found through it.
    const EnvironmentGuard path("PATH", QFile::encodeName(bin.path()));
    const EnvironmentGuard comspec("COMSPEC", "/bin/comspec-runner");
    WorkingState state;
    EXPECT_EQ(artwork::InstalledConverter(), std::nullopt);
    EXPECT_EQ(artwork::ChosenDosRunner(state), std::optional<std::string>("/bin/comspec-runner"));
    // COMSPEC stays set, yet the same calls now give the converter: PATH is looked at on each call
    // and ranks above COMSPEC.
    const QString converter = Program(bin, "kelvo-jam");
    EXPECT_EQ(artwork::InstalledConverter(), converter);
    EXPECT_EQ(artwork::ChosenDosRunner(state), std::optional<std::string>(Bytes(converter)));
    state.DosRunner = "/home/me/my-runner";
    EXPECT_EQ(artwork::ChosenDosRunner(state), std::optional<std::string>("/home/me/my-runner"))
        << "a chosen runner comes first";
}

// Keeps a game folder and an art folder under one temporary folder, which is removed with the
// test. The constructor makes no files, so a test can put either a real JAM or a broken one at the
// jam path.
class BuiltInConverterRun : public DialogFixture<artwork::TJamManagerDlg> {
protected:
    BuiltInConverterRun() {
        QDir root(folder.path());
        root.mkpath(QStringLiteral("GP2/GAMEJAMS"));
        root.mkpath(QStringLiteral("Art"));
        jam = root.filePath(QStringLiteral("GP2/GAMEJAMS/WILLIAMS.JAM"));
        bitmap = root.filePath(QStringLiteral("Art/Williams.bmp"));
        state.Gp2Path = Bytes(root.filePath(QStringLiteral("GP2"))) + "/";
        state.StartDirectory = Bytes(root.path());
        state.ImpExpSelection.Set(ImpExpItem::ConvertCarJams, true);
        // The program is named outright, so these runs do not depend on PATH or COMSPEC.
        state.DosRunner = ReachablePath(KELVO_JAM_PROGRAM);
        doc.CarBitmaps[0].SetText(Bytes(bitmap));
    }

    // The game's JAM and a bitmap of it whose sub-image is painted anew in
    // two of the entry's own colours, left and right, so the repaint must
    // change the JAM and has room for every colour.
    void PrepareGame() {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KELVO_SAMPLE_JAM), jam));
        // QFile::copy carries the permissions over, so a read-only sample would give a JAM that
        // the converter cannot write.
        QFile::setPermissions(jam, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(pictures::ConvertJamToBitmap(Bytes(jam), Bytes(bitmap)).Ok());
        const Result<files::Bytes> jamBytes = files::ReadFile(Bytes(jam));
        ASSERT_TRUE(jamBytes);
        const Result<pictures::JamFile> read = pictures::JamFile::Read(*jamBytes);
        ASSERT_TRUE(read);
        const pictures::JamEntry entry = read->Entries().front();
        ASSERT_GE(entry.PaletteSize, 2u);
        const auto palette = read->Palette(0);
        const Result<files::Bytes> bitmapBytes = files::ReadFile(Bytes(bitmap));
        ASSERT_TRUE(bitmapBytes);
        Result<pictures::BmpImage> image = pictures::BmpImage::Read(*bitmapBytes);
        ASSERT_TRUE(image);
        for (int y = entry.Y; y < entry.Y + entry.Height; ++y) {
            for (int x = 0; x < entry.Width; ++x) {
                // The halves split at Width / 2: with a width of 256, columns 0 to 127 take colour
                // 0 and columns 128 to 255 take colour 1.
                image->SetPixel({entry.X + x, y}, palette[x < entry.Width / 2 ? 0 : 1]);
            }
        }
        const auto pixels = image->Bytes();
        ASSERT_TRUE(files::WriteFileAtomically(Bytes(bitmap), {pixels.begin(), pixels.end()}).Ok());
        before = files::ReadFile(Bytes(jam)).Value();
        // What the converter must write: the core's repaint of a copy.
        const QString copy = QDir(folder.path()).filePath(QStringLiteral("expected.jam"));
        // The repaint goes into a copy, because the game's own JAM must still be unpainted when
        // the converter starts.
        ASSERT_TRUE(QFile::copy(jam, copy));
        ASSERT_TRUE(pictures::ConvertBitmapToJam(Bytes(bitmap), Bytes(copy)).Ok());
        expected = files::ReadFile(Bytes(copy)).Value();
        // If both were equal, a converter that did nothing would pass the run test.
        ASSERT_NE(expected, before);
    }

    // Waiting with qWait keeps the event loop turning, which a plain sleep would not. After 20
    // seconds it gives up, and the last look at Running decides the result.
    static bool WaitUntilDone(const artwork::TJamManagerDlg& dialog) {
        QElapsedTimer timer;
        timer.start();
        while (dialog.Runner().Running() && timer.elapsed() < 20000) QTest::qWait(10);
        return !dialog.Runner().Running();
    }

    QTemporaryDir folder;
    QString jam;
    QString bitmap;
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> expected;
};

TEST_F(BuiltInConverterRun, run_repaints_the_cars_jam_without_dos_and_the_viewer_shows_it) {
    PrepareGame();
    const auto dialog = Open();
    Click(dialog->RunBtn);
    ASSERT_TRUE(WaitUntilDone(*dialog));
    // The fixture gives a bitmap path to the first team alone, hence one conversion.
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("1 conversion, 0 failed."));
    EXPECT_EQ(files::ReadFile(Bytes(jam)).Value(), expected)
        << "the JAM a repaint gives, byte for byte";
    EXPECT_TRUE(boxes.Errors.empty());

    artwork::TBitmapDlg viewer(nullptr);
    ASSERT_TRUE(viewer.ShowBitmap(jam));
    const Result<pictures::JamFile> read = pictures::JamFile::Read(expected);
    ASSERT_TRUE(read);
    EXPECT_EQ(viewer.Image1->pixmap().size(), QSize(256, read->Rows()));
    EXPECT_TRUE(boxes.Errors.empty());
}

TEST_F(BuiltInConverterRun, the_viewer_names_a_jam_file_that_does_not_hold_together) {
    QFile broken(jam);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a JAM file");
    // Closing flushes the text to disk before the viewer reads the file.
    broken.close();
    artwork::TBitmapDlg viewer(nullptr);
    EXPECT_FALSE(viewer.ShowBitmap(jam));
    ASSERT_EQ(boxes.Errors.size(), 1u);
    EXPECT_TRUE(boxes.Errors[0].startsWith(QStringLiteral("Cannot show the picture ") + jam));
    EXPECT_TRUE(boxes.Errors[0].contains(QStringLiteral("not a JAM file that holds together")));
}

}  // namespace
}  // namespace kelvo::testing
