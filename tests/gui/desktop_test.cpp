// SPDX-License-Identifier: GPL-3.0-or-later
// How the editor meets the desktop: the settings file a file manager hands
// over on the command line, Qt's own options beside Kelvo's, and files
// dropped onto the window.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>

#include "app/startup.h"
#include "document/defaults.h"
#include "formats/settings_file.h"
#include "main_window_fixture.h"
#include "sample_document.h"

namespace kelvo::testing {
namespace {

using ui::Answer;

// Follows a settings file into the editor by the three ways it can come: named on the command
// line, dropped on the window, or opened by name right after the start. The command line tests
// look at the parsed result alone, without a window. DropTest saves a sample document to disk,
// sends the window the events of a drag and then compares the open document with that sample, so
// SampleFile() has to run before ExpectOpened(). Several tests also close the window and read the
// configuration file to see which file it remembers.
TEST(CommandLine, takes_one_settings_file_beside_kelvos_and_qts_own_options) {
    struct Case {
        QStringList Arguments;
        QString File;
        QString Configuration;  // empty: the default
        bool Understood;
    };
    // An option of Qt that takes a value must swallow it: in "-platform xcb --config K season.kvt"
    // the file is season.kvt, not xcb. After "--" even a name with a leading dash is a file. The
    // last three rows must fail: two files, -platform without its value, and -p, which is not
    // accepted for -platform.
    const Case cases[] = {
        {{"-platform", "xcb", "--config", "K", "season.kvt"}, "season.kvt", "K", true},
        {{"-style=fusion", "-reverse", "-display", ":1", "A.KVD"}, "A.KVD", "", true},
        {{"--platform", "offscreen", "-qwindowgeometry", "10x10", "--config=K"}, "", "K", true},
        {{"--", "-dash.kvt"}, "-dash.kvt", "", true},
        {{"a.kvd", "b.kvd"}, "", "", false},
        {{"-platform"}, "", "", false},
        {{"-p", "offscreen"}, "", "", false},
    };
    for (const Case& c : cases) {
        const app::CommandLine line =
            app::ParseCommandLine(QStringList{QStringLiteral("kelvo")} + c.Arguments);
        const std::string given = c.Arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(line.Error.isEmpty(), c.Understood) << given << ": " << line.Error.toStdString();
        // For a line that is refused only the error counts; the file and configuration of those
        // rows are not compared.
        if (!c.Understood) continue;
        EXPECT_EQ(line.SettingsFile, c.File) << given;
        EXPECT_EQ(line.ConfigurationPath,
                  c.Configuration.isEmpty() ? app::DefaultConfigurationPath() : c.Configuration)
            << given;
        EXPECT_FALSE(line.ShowHelp || line.ShowVersion) << given;
    }
    // The message names the surplus argument, not the first file.
    EXPECT_EQ(app::ParseCommandLine({"kelvo", "a.kvd", "b.kvd"}).Error,
              QStringLiteral("Unexpected argument: b.kvd"));
    EXPECT_TRUE(app::ParseCommandLine({"kelvo", "-platform", "offscreen", "-h"}).ShowHelp);
}

// A drag as the window system delivers it: to the window, at the place of
// the widget under the pointer, which Qt's own routing then finds.
class DropTest : public MainWindowTest {
protected:
    // A sample settings file under the name given.
    QString SampleFile(const QString& name) {
        // Fills the member that ExpectOpened() compares with. Each call fills it in the same way,
        // so files made by several calls in one test hold the same document.
        FillSampleDocument(sample, sampleState);
        const QString path = PathIn(name);
        EXPECT_TRUE(formats::SaveSettingsFile(Bytes(path), sample).Ok());
        return path;
    }

    // The drag events keep a plain pointer to this data, so the caller must hold it until DropOn()
    // returns. A temporary written inside the call lives long enough.
    static std::unique_ptr<QMimeData> Files(const QStringList& paths) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        return data;
    }

    // Drags data over the widget and drops it there; true when the window
    // took the drop. What the drop starts runs once the drop is answered.
    bool DropOn(QWidget* widget, const QMimeData& data) {
        // A widget has a window handle only once its native window exists, so Start() must have
        // run.
        QWindow* window = form->windowHandle();
        const QPointF at = widget->mapTo(form.get(), widget->rect().center());
        // The order matters: Qt picks the widget under the pointer during enter and move, and the
        // drop then goes to that widget.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &move);
        if (!move.isAccepted()) {
            // A refused drag ends with a leave event instead of a drop, so no widget is left
            // believing that a drag is still over it.
            QDragLeaveEvent leave;
            QApplication::sendEvent(window, &leave);
            return false;
        }
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        // Without this the checks after DropOn() would look at the document before the file had
        // been opened.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }

    void ExpectOpened(const QString& path) {
        EXPECT_EQ(doc, sample);
        // The state keeps the full path in its own letter case, while the edit shows just the file
        // name in lower case: Season.KVT appears as season.kvt.
        EXPECT_EQ(state.LastFile, Bytes(path));
        EXPECT_EQ(form->FNameEB->text(), QFileInfo(path).fileName().toLower());
        EXPECT_EQ(form->Memo1->toPlainText(), QStringLiteral("The 1994 season as it was raced."));
        EXPECT_TRUE(state.DocumentSaved);
    }

    SettingsDocument sample;
    WorkingState sampleState;
};

TEST_F(DropTest, a_settings_file_dropped_on_the_description_or_the_window_opens_it) {
    const QString text = SampleFile(QStringLiteral("Season.KVT"));
    WriteConfiguration("");
    Start();
    const auto data = Files({text});
    ASSERT_TRUE(DropOn(form->Memo1, *data));
    ExpectOpened(text);
    // The description is a text field that takes dropped text, so this makes sure the file's
    // address was not inserted there.
    EXPECT_FALSE(form->Memo1->toPlainText().contains(QStringLiteral("file:")));
    EXPECT_TRUE(boxes.Questions.empty()) << "nothing was changed";

    const QString binary = SampleFile(QStringLiteral("season.kvd"));
    // Both files hold the same sample, so the document is reset first; otherwise the second drop
    // could do nothing and still pass.
    form->NewValues();
    ASSERT_TRUE(DropOn(form->FNameEB, *Files({binary})));
    ExpectOpened(binary);
    EXPECT_TRUE(boxes.Errors.empty());

    form->close();
    EXPECT_TRUE(ReadFile(configuration).contains("LastFile=" + QFile::encodeName(binary) + "\r\n"))
        << "the dropped file is the last file";
}

TEST_F(DropTest, a_drop_on_a_changed_document_asks_first_and_cancel_keeps_it) {
    const QString path = SampleFile(QStringLiteral("season.kvd"));
    WriteConfiguration("");
    Start();
    // One typed character is enough to make the document count as changed, which is what brings up
    // the question.
    KeyClicks(form->Memo1, QStringLiteral("!"));
    const SettingsDocument changed = doc;
    boxes.Answers = {Answer::Cancel};
    // The window still takes the drop; Cancel only stops the opening that follows it.
    ASSERT_TRUE(DropOn(form->Memo1, *Files({path})));
    EXPECT_EQ(boxes.Questions,
              std::vector<QString>{QStringLiteral("Do you want to save changes?")});
    EXPECT_EQ(doc, changed);
    EXPECT_TRUE(state.LastFile.empty());
    EXPECT_FALSE(state.DocumentSaved);

    boxes.Answers = {Answer::No};
    ASSERT_TRUE(DropOn(form->Memo1, *Files({path})));
    // The list of questions keeps growing, so 2 means one for each drop.
    EXPECT_EQ(boxes.Questions.size(), 2u);
    ExpectOpened(path);
}

TEST_F(DropTest, a_file_that_is_no_settings_file_is_refused_as_open_refuses_it) {
    const QString opened = SampleFile(QStringLiteral("season.kvt"));
    const QString other = PathIn(QStringLiteral("notes.txt"));
    WriteFile(other, "[General]\r\n");
    const QString broken = PathIn(QStringLiteral("broken.kvd"));
    WriteFile(broken, QByteArray(100, 'x'));
    WriteConfiguration("LastFile=" + QFile::encodeName(opened) + "\r\n");
    Start();
    // Three kinds of failure: a file of another type, one with the right ending but useless
    // content, and one that does not exist. Each is taken as a drop, being a single local file,
    // and then refused with the same box.
    for (const QString& path : {other, broken, PathIn(QStringLiteral("missing.kvd"))}) {
        ASSERT_TRUE(DropOn(form->Memo1, *Files({path}))) << path.toStdString();
    }
    EXPECT_EQ(boxes.Errors, std::vector<QString>(3, QStringLiteral("Error in file!")));
    // The document loaded from LastFile at the start must have survived all three attempts.
    ExpectOpened(opened);
}

// Only one local file is a command; anything else is not taken, and text
// still goes into the description as text.
TEST_F(DropTest, several_files_or_a_remote_one_are_not_taken_and_text_still_drops_as_text) {
    const QString one = SampleFile(QStringLiteral("one.kvd"));
    const QString two = SampleFile(QStringLiteral("two.kvd"));
    WriteConfiguration("");
    Start();
    const SettingsDocument fresh = doc;
    EXPECT_FALSE(DropOn(form->Memo1, *Files({one, two})));
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/season.kvd"))});
    EXPECT_FALSE(DropOn(form->Memo1, remote));
    EXPECT_EQ(doc, fresh);
    EXPECT_TRUE(state.LastFile.empty());
    EXPECT_TRUE(state.DocumentSaved);

    // Emptied first, so that the description afterwards consists of the dropped words alone.
    form->Memo1->clear();
    QMimeData words;
    words.setText(QStringLiteral("Wet race"));
    EXPECT_TRUE(DropOn(form->Memo1, words));
    EXPECT_EQ(doc.Description.Text(), "Wet race");
    EXPECT_FALSE(state.DocumentSaved);
    EXPECT_TRUE(boxes.Errors.empty());
}

// What `kelvo FILE` does once the window is up.
TEST_F(MainWindowTest, a_settings_file_named_at_start_up_takes_the_place_of_the_last_file) {
    SettingsDocument last;
    WorkingState lastState;
    SetDefaults(last, lastState);
    // This name sets the two documents apart, so the checks can tell which of them is open.
    last.TeamNames[0].SetText("Last");
    const QString lastFile = PathIn(QStringLiteral("last.kvd"));
    ASSERT_TRUE(formats::SaveSettingsFile(Bytes(lastFile), last).Ok());
    SettingsDocument named;
    WorkingState namedState;
    FillSampleDocument(named, namedState);
    const QString namedFile = PathIn(QStringLiteral("Named.kvt"));
    ASSERT_TRUE(formats::SaveSettingsFile(Bytes(namedFile), named).Ok());

    WriteConfiguration("LastFile=" + QFile::encodeName(lastFile) + "\r\n");
    Start();
    form->OpenSettingsFile(namedFile);
    EXPECT_EQ(doc, named);
    EXPECT_EQ(form->FNameEB->text(), QStringLiteral("named.kvt"));
    EXPECT_TRUE(state.DocumentSaved);
    form->close();
    EXPECT_TRUE(ReadFile(configuration).contains("LastFile=" + QFile::encodeName(namedFile)));

    // One that cannot be opened: its box, and the program goes on with the
    // last file.
    WriteConfiguration("LastFile=" + QFile::encodeName(lastFile) + "\r\n");
    Start();
    form->OpenSettingsFile(PathIn(QStringLiteral("missing.kvd")));
    EXPECT_EQ(boxes.Errors, std::vector<QString>{QStringLiteral("Error in file!")});
    EXPECT_EQ(doc, last);
    // The path that failed must not replace the last file in the state.
    EXPECT_EQ(state.LastFile, Bytes(lastFile));
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
}  // namespace kelvo::testing
