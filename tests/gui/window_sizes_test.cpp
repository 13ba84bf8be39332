// SPDX-License-Identifier: GPL-3.0-or-later
// Every window takes its size from its contents and the font in use: at a
// larger application font no caption, check box, button or list entry is
// cut, no edit cuts the value it shows or the widest number it takes, and
// everything stays inside its window. Notebook dialogs keep one
// size on every page. The windows are checked in every language of the
// editor, as its translations make them.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <set>

#include "app/compare_dialog.h"
#include "app/config_dialog.h"
#include "app/language.h"
#include "app/main_form.h"
#include "artwork/bitmap_viewer.h"
#include "artwork/cars_dialog.h"
#include "artwork/cockpit_dialog.h"
#include "artwork/helmets_dialog.h"
#include "artwork/jam_manager_dialog.h"
#include "artwork/nosecones_dialog.h"
#include "artwork/picture_view.h"
#include "artwork/pit_crew_dialog.h"
#include "artwork/recolorable_view.h"
#include "dialogs/driving_aids_dialog.h"
#include "dialogs/import_export_dialog.h"
#include "dialogs/names_dialog.h"
#include "dialogs/names_logic.h"
#include "dialogs/other_options_dialog.h"
#include "dialogs/performance_dialog.h"
#include "dialogs/performance_manager_dialog.h"
#include "dialogs/pitlane_dialog.h"
#include "dialogs/race_laps_dialog.h"
#include "dialogs/standard_options_dialog.h"
#include "document/field_differences.h"
#include "game/game_version.h"
#include "sample_document.h"
#include "scripted_interaction.h"
#include "ui/form_dialog.h"
#include "ui/help_dialog.h"

namespace kelvo::testing {
namespace {

// The application font at the given size for the life of the object; the
// windows made meanwhile take it.
class ApplicationFont {
public:
    // The old font is kept before anything changes and only the point size differs from it, so
    // family and weight stay those of the running application. Windows have to be made after this
    // object and measured while it lives.
    explicit ApplicationFont(int pointSize) : saved_(QApplication::font()) {
        QFont font = saved_;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(saved_); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont saved_;
};

// With the default flag an ampersand that marks a shortcut takes no room. Callers pass 0 where the
// ampersand is an ordinary character, as in list entries.
QSize TextSize(const QWidget& widget, const QString& text, int flags = Qt::TextShowMnemonic) {
    return widget.fontMetrics().size(flags, text);
}

// Both directions have to fit, and an exact fit counts as fitting.
bool Fits(QSize needed, QSize room) {
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// Words one finding, such as: OKBtn "OK" needs 20x15, has 18x15. A widget without an object name
// is given by its class, so that the message still leads somewhere.
QString Describe(const QWidget& widget, const QString& text, QSize needed, QSize room) {
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                           : widget.objectName(),
             text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The room a button's style leaves its text: beside the indicator for
// check boxes and radio buttons, inside the bevel's margins for push
// buttons.
std::optional<QRect> TextRoom(const QAbstractButton& button) {
    // The option is filled by hand, because the widget's own initStyleOption is protected. Text,
    // icon and icon size are set as well, since a style may use them to lay out the contents.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
    }
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    }
    if (qobject_cast<const QPushButton*>(&button) != nullptr) {
        return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    }
    // A tool button that shows only text has its whole area for it. Any other kind ends in
    // nullopt, which the caller takes as nothing to check.
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonTextOnly) {
        return button.rect();
    }
    return std::nullopt;
}

// The name of a game version that takes the most room in the label.
QString WidestVersionName(const QLabel& label) {
    // Starts from the empty name with width 0, so the first version with any width replaces it. On
    // a tie the earlier one stays.
    QString widest;
    // Version numbers count from 1, so the last valid one equals the size of the table.
    for (std::uint8_t version = 1; version <= game::GameVersions.size(); ++version) {
        const QString name = QString::fromStdString(game::VersionName(version));
        if (label.fontMetrics().horizontalAdvance(name) >
            label.fontMetrics().horizontalAdvance(widest)) {
            widest = name;
        }
    }
    return widest;
}

// The text an edit must show whole: a number edit any number of as many
// digits as it takes (each digit as wide as the widest), any other edit
// what it shows.
QString WidestText(const QLineEdit& edit) {
    bool isNumber = false;
    edit.text().toInt(&isNumber);
    // A text that is no number is measured as it stands. So is a number in an edit with a large
    // limit: Qt's default of 32767 characters would otherwise ask for a row of digits no window
    // could hold.
    if (!isNumber || edit.maxLength() > 16) return edit.text();
    QChar widest = QLatin1Char('0');
    for (QChar digit = QLatin1Char('1'); digit <= QLatin1Char('9');
         digit = QChar(digit.unicode() + 1)) {
        // Digits are compared one by one, since a proportional font may give them different
        // widths.
        if (edit.fontMetrics().horizontalAdvance(digit) >
            edit.fontMetrics().horizontalAdvance(widest)) {
            widest = digit;
        }
    }
    // With a limit of 3 and 8 as the widest digit this is "888", so any three digits fit if it
    // does.
    return QString(edit.maxLength(), widest);
}

// The room an edit's style leaves its text: inside the frame, less the
// margins the edit keeps around its line.
QSize EditTextRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    // An edit without a frame gets a line width of 0; otherwise the style would take off room for
    // a border that is not drawn.
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    option.midLineWidth = 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    // QLineEdit keeps two pixels at each side and one above and below.
    const QMargins text = edit.textMargins();
    // The edit's own text margins come off first and the fixed ones after them, so a text that
    // fits here is also not cut by the edit's painting.
    return contents.marginsRemoved(text).marginsRemoved(QMargins(2, 1, 2, 1)).size();
}

// What of the window's shown controls does not fit: each text in its room,
// each control inside the window.
QStringList Clipped(QWidget& window) {
    // Walks through all descendants of the window and gathers every finding instead of stopping at
    // the first. The result depends on what is showing, so the caller has to show the window, let
    // the layout settle and turn the pages.
    QStringList found;
    const QRect inside = window.rect();
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Leaves out controls on pages that are not showing, and children that are windows of
        // their own, such as the drop-down of a list, whose place says nothing about this window.
        if (!widget->isVisibleTo(&window) || widget->window() != &window) continue;
        // Places are compared in the window's coordinates, because a control's own position is
        // relative to its direct parent.
        const QRect placed(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        // A control put above and left of the window on purpose (a button
        // only Esc presses) is out of sight, not cut.
        const bool hiddenOnPurpose = placed.right() < 0 && placed.bottom() < 0;
        if (!inside.contains(placed) && !hiddenOnPurpose) {
            found << QStringLiteral("%1 lies outside its window")
                         .arg(widget->objectName().isEmpty()
                                  ? QString::fromLatin1(widget->metaObject()->className())
                                  : widget->objectName());
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A wrapped label has no single needed size, as its height depends on its width, so it
            // is passed over like an empty one.
            if (label->text().isEmpty() || label->wordWrap()) continue;
            // QLabel treats an ampersand as a shortcut mark only when it has a buddy. Without one
            // it is drawn, and so has to be measured.
            const int flags = label->buddy() != nullptr ? Qt::TextShowMnemonic : 0;
            const QSize needed = TextSize(*label, label->text(), flags);
            // The margin lies on both sides of the text, hence twice: a margin of 3 takes 6 from
            // the width and 6 from the height.
            const QSize room =
                label->contentsRect().size() - QSize(2 * label->margin(), 2 * label->margin());
            if (!Fits(needed, room)) found << Describe(*label, label->text(), needed, room);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const std::optional<QRect> room = TextRoom(*button);
            if (!room || button->text().isEmpty()) continue;
            const QSize needed = TextSize(*button, button->text());
            if (!Fits(needed, room->size())) {
                found << Describe(*button, button->text(), needed, room->size());
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->title().isEmpty()) continue;
            const QSize needed = TextSize(*group, group->title());
            // Only the width counts for a title, as the group's height is mostly taken by its
            // contents.
            if (needed.width() > group->width()) {
                found << Describe(*group, group->title(), needed, group->size());
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            // Asks the style for the field left beside the arrow, which is narrower than the list
            // itself.
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            // Checks every entry and not just the current one, because the user may choose any of
            // them and the field then has to show it.
            for (int i = 0; i < combo->count(); ++i) {
                const QSize needed = TextSize(*combo, combo->itemText(i), 0);
                if (!Fits(needed, field.size())) {
                    found << Describe(*combo, combo->itemText(i), needed, field.size());
                }
            }
        } else if (auto* list = qobject_cast<QListView*>(widget)) {
            const QSize room = list->viewport()->size();
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
                // The size hint covers what the row's delegate draws, not the bare text. Only its
                // width is compared, as rows that do not fit in height can be scrolled to.
                const QSize needed = list->sizeHintForIndex(index);
                if (needed.width() > room.width()) {
                    found << Describe(*list, index.data().toString(), needed, room);
                }
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // The edit of an editable list is the list's, checked above.
            if (qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) continue;
            // A path is as long as the file system lets it be; its edit
            // scrolls.
            if (edit->text().startsWith(QLatin1Char('/'))) continue;
            // Measures the widest content the edit may come to hold, which can be wider than what
            // it shows now.
            const QString text = WidestText(*edit);
            const QSize needed(edit->fontMetrics().horizontalAdvance(text),
                               edit->fontMetrics().height());
            const QSize room = EditTextRoom(*edit);
            if (!Fits(needed, room)) found << Describe(*edit, text, needed, room);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            // A memo without scroll bars must show all of its text.
            if (memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                memo->verticalScrollBar()->maximum() > 0) {
                found << QStringLiteral("%1 shows only part of \"%2\"")
                             .arg(memo->objectName(), memo->toPlainText());
            }
        }
    }
    return found;
}

// Every page of every notebook in turn (one notebook per window here).
QStringList ClippedOnEveryPage(QWidget& window) {
    // Sizes are final only once the window is shown and its layout events have run, so both come
    // before any measuring.
    window.show();
    QApplication::processEvents();
    const QList<QTabWidget*> notebooks = window.findChildren<QTabWidget*>();
    if (notebooks.isEmpty()) return Clipped(window);
    QStringList found;
    for (QTabWidget* notebook : notebooks) {
        for (int page = 0; page < notebook->count(); ++page) {
            notebook->setCurrentIndex(page);
            // Turning a page may start a new layout, which has to finish before the page is
            // measured.
            QApplication::processEvents();
            for (const QString& what : Clipped(window)) {
                // The page's title goes in front of each finding. A control outside the notebook
                // that does not fit is therefore listed once for each page.
                found << QStringLiteral("page %1: %2").arg(notebook->tabText(page), what);
            }
        }
    }
    return found;
}

// Holds a way to make a window rather than the window itself, so that each one is built under the
// font and language in force when Make is called.
struct NamedWindow {
    const char* Name;
    std::function<std::unique_ptr<QWidget>()> Make;
};

// Not derived from a test class, so that it can be joined with parameter types that differ. The
// test classes below add it as a base and share its document, state and windows.
class WindowsOfTheEditor {
protected:
    WindowsOfTheEditor() {
        FillSampleDocument(doc, state);
        // Set after the filling, so it holds whatever the defaults chose.
        state.GameVersion = 0;
    }

    // Takes the same text and the two heights that a dialog's help is declared with, so the popup
    // is checked at its real size.
    std::unique_ptr<ui::THelpDlg> Help(const QString& text, int height, int memoHeight) {
        auto popup = std::make_unique<ui::THelpDlg>(nullptr);
        popup->SetHelp(text, height, memoHeight);
        return popup;
    }

    // A few lines of the comparison with the game, the longest words among
    // them.
    std::vector<std::string> SampleDifferences() const {
        // Begins as a copy of doc and then differs in four fields, so the comparison has lines to
        // list that are different in kind: a number, a flag, a text and a large value.
        SettingsDocument game = doc;
        game.RaceLaps[3] = 50;
        game.SaveRecords = 1;
        game.TeamNames[0].SetText("Frank's Team");
        game.DriverQualGrip[0] = 49784;
        catalogue::CompareScope scope;
        scope.GameFieldsOnly = true;
        return catalogue::DifferenceLines(game, doc, scope);
    }

    // Returns a maker for a dialog that is constructed from a null parent, the document and the
    // state. It captures this, so it must not be called after the fixture is gone.
    template <class Dialog>
    std::function<std::unique_ptr<QWidget>()> Editing() {
        return [this] { return std::make_unique<Dialog>(nullptr, doc, state); };
    }

    // Lists the windows without building any. A new window is covered by every test that loops
    // over this list once it has an entry here.
    std::vector<NamedWindow> Windows() {
        return {
            {"main window",
             [this] {
                 // The configuration path lies in the temporary folder, so that the tests do not
                 // touch a real user's settings.
                 auto form = std::make_unique<app::TMainForm>(
                     doc, state, QDir(temporary.path()).filePath(QStringLiteral("kelvo.ini")));
                 // Puts in the longest version name, because the label has to hold whichever name
                 // turns up later.
                 form->VersionEB->setText(WidestVersionName(*form->VersionEB));
                 return form;
             }},
            {"configuration",
             [this] {
                 // Two long paths, given so that the dialog has something to show in its path
                 // fields.
                 return std::make_unique<app::TConfigDlg>(nullptr, state,
                                                          QStringLiteral("/usr/bin/kelvo-dosbox"),
                                                          QStringLiteral("/usr/bin/kelvo-jam"));
             }},
            {"configuration help",
             [this] {
                 return Help(app::TConfigDlg::tr(app::ConfigurationHelpText),
                             app::ConfigurationHelpHeight, app::ConfigurationHelpMemoHeight);
             }},
            {"names help",
             [this] {
                 return Help(dialogs::TNamesDlg::tr(dialogs::NamesHelpText),
                             dialogs::NamesHelpHeight, dialogs::NamesHelpMemoHeight);
             }},
            {"driving aids help",
             [this] {
                 return Help(dialogs::TAidsDlg::tr(dialogs::AidsHelpText), dialogs::AidsHelpHeight,
                             dialogs::AidsHelpMemoHeight);
             }},
            {"colours help",
             [this] {
                 return Help(artwork::ColorsHelp(), artwork::ColorsHelpHeight,
                             artwork::ColorsHelpMemoHeight);
             }},
            {"cars help",
             [this] {
                 return Help(artwork::TJamsDlg::tr(artwork::CarsHelpText), artwork::CarsHelpHeight,
                             artwork::CarsHelpMemoHeight);
             }},
            {"import and export", Editing<dialogs::TImpExpDlg>()},
            {"compare with game",
             [this] { return std::make_unique<app::TCompareDlg>(nullptr, SampleDifferences()); }},
            {"compare with game, no differences",
             [] {
                 // The empty comparison has its own entry, as the dialog then has no difference
                 // lines to show.
                 return std::make_unique<app::TCompareDlg>(nullptr, std::vector<std::string>{});
             }},
            {"names", Editing<dialogs::TNamesDlg>()},
            {"other options", Editing<dialogs::TOptions2Dlg>()},
            {"standard options", Editing<dialogs::TOptionsDlg>()},
            {"race laps", Editing<dialogs::TRaceLapsDlg>()},
            {"driving aids", Editing<dialogs::TAidsDlg>()},
            {"pitlane order", Editing<dialogs::TPitlaneDlg>()},
            {"teams performance", Editing<dialogs::TTeamsPerformDlg>()},
            {"drivers performance", Editing<dialogs::TDriversPerformDlg>()},
            {"performance manager", Editing<dialogs::TPerfMngDlg>()},
            {"cockpit colours", Editing<artwork::TCockpitDlg>()},
            {"pit crew colours", Editing<artwork::TPitCrewDlg>()},
            {"helmets",
             [this] {
                 // With a picture, so that the drivers' names are shown.
                 doc.HelmetsBitmap.SetText(KELVO_SAMPLE_HELMETS);
                 return std::make_unique<artwork::THelmetsDlg>(nullptr, doc, state);
             }},
            {"cars", Editing<artwork::TJamsDlg>()},
            {"nosecones", Editing<artwork::TCarNosesDlg>()},
            {"gp2jam manager", Editing<artwork::TJamManagerDlg>()},
            {"bitmap viewer",
             [this] {
                 auto viewer = std::make_unique<artwork::TBitmapDlg>(nullptr);
                 const QString path = QDir(temporary.path()).filePath(QStringLiteral("car.bmp"));
                 // A small picture is written to the temporary folder first, because the viewer is
                 // given a path and not the picture itself.
                 QImage picture(64, 40, QImage::Format_RGB32);
                 picture.fill(Qt::blue);
                 picture.save(path);
                 viewer->ShowBitmap(path);
                 return viewer;
             }},
        };
    }

    // Members are destroyed in reverse order, so the temporary folder outlasts the others. The
    // scripted boxes are installed before a test's body runs and so before any window is made.
    QTemporaryDir temporary;
    ScriptedInteraction boxes;
    SettingsDocument doc;
    WorkingState state;
};

// For tests that depend on the font size alone; running them again for every language would only
// repeat them.
class WindowSizesTest : public WindowsOfTheEditor, public ::testing::TestWithParam<int> {};

// A font size in points and a language of the editor.
class WindowTextsTest : public WindowsOfTheEditor,
                        public ::testing::TestWithParam<std::tuple<int, std::string>> {};

// Runs once for each pair of font size and language, and builds every window anew in it. Failures
// are reported window by window and do not stop the loop.
TEST_P(WindowTextsTest, no_window_cuts_a_text_or_holds_a_control_outside_itself) {
    const auto [pointSize, language] = GetParam();
    // Lives until the end of the test, so the translations are in force for each window made
    // below.
    const app::Translations translations(language, QStringLiteral(KELVO_BUILD_TRANSLATIONS));
    if (std::string(language) != app::English) {
        // Without the loaded texts the windows would come up untranslated and the test would pass
        // without having checked the language.
        ASSERT_TRUE(translations.EditorTextsLoaded()) << "kelvo_" << language << ".qm";
    }
    // Made after the translations and before the windows, which take the font in force when they
    // are built.
    const ApplicationFont font(pointSize);
    for (const NamedWindow& entry : Windows()) {
        // The main window's start-up makes a new document: every window
        // shows the filled one.
        FillSampleDocument(doc, state);
        // Built inside the loop and destroyed at the end of each round, so only one window exists
        // at a time.
        const std::unique_ptr<QWidget> window = entry.Make();
        const QStringList clipped = ClippedOnEveryPage(*window);
        // The message joins all findings under the window's name, size and language, so one run
        // shows everything that has to be widened.
        EXPECT_TRUE(clipped.isEmpty())
            << entry.Name << " at " << pointSize << " pt in " << language << ":\n  "
            << qPrintable(clipped.join(QStringLiteral("\n  ")));
        window->hide();
    }
}

// By value, so that the tests' names carry the codes, not where they lie.
std::vector<std::string> EditorLanguageCodes() {
    std::vector<std::string> codes;
    // Copies each code out of the table into a string, which is what the parameter tuple holds.
    for (const app::EditorLanguage& language : app::EditorLanguages) codes.push_back(language.Code);
    return codes;
}

// Combines the three sizes with each language code, so adding a language to the editor's table
// adds three runs without a change here.
INSTANTIATE_TEST_SUITE_P(AtFontSizesInEveryLanguage, WindowTextsTest,
                         ::testing::Combine(::testing::Values(9, 11, 14),
                                            ::testing::ValuesIn(EditorLanguageCodes())),
                         [](const ::testing::TestParamInfo<std::tuple<int, std::string>>& p) {
                             // Builds the readable part of the test's name: size 11 and a code xx
                             // give 11_pt_xx. Such names may hold only letters, digits and
                             // underscores, so a language code has to keep to that too.
                             return std::to_string(std::get<0>(p.param)) + "_pt_" +
                                    std::get<1>(p.param);
                         });
// Uses the same three sizes as the suite above; a size added to one list is not added to the
// other.
INSTANTIATE_TEST_SUITE_P(AtFontSizes, WindowSizesTest, ::testing::Values(9, 11, 14),
                         [](const ::testing::TestParamInfo<int>& fontSize) {
                             return std::to_string(fontSize.param) + "_pt";
                         });

// A form takes the size its contents need and keeps it: the user cannot
// drag one larger or smaller. The comparison's list is a window to read,
// not a form, and may be resized to read long lines.
TEST_P(WindowSizesTest, every_form_is_of_fixed_size) {
    const ApplicationFont font(GetParam());
    for (const NamedWindow& entry : Windows()) {
        const std::unique_ptr<QWidget> window = entry.Make();
        // Windows that are not built on FormDialog are free to choose their own sizing and are
        // passed over.
        if (qobject_cast<ui::FormDialog*>(window.get()) == nullptr) continue;
        if (qobject_cast<app::TCompareDlg*>(window.get()) != nullptr) continue;
        window->show();
        QApplication::processEvents();
        // Equal minimum and maximum are what make a window fixed in size. The second check makes
        // sure that it really has that size and was not shown at another.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << entry.Name;
        EXPECT_EQ(window->size(), window->minimumSize()) << entry.Name;
        window->hide();
    }
}

// At every font size each driver's name has a row of its own, level with
// its helmet, however far the picture must be enlarged for that.
TEST_P(WindowSizesTest, the_helmets_names_keep_apart_and_level_with_their_helmets) {
    const ApplicationFont font(GetParam());
    // The picture has to be set before the dialog is made, as the names are shown only when there
    // is one.
    doc.HelmetsBitmap.SetText(KELVO_SAMPLE_HELMETS);
    artwork::THelmetsDlg dialog(nullptr, doc, state);
    dialog.show();
    QApplication::processEvents();
    // The whole factor is worked out from the height alone, and the division drops any rest. The
    // size check below then finds a rest or a width enlarged by another factor: a label 2.5 times
    // as high gives 2 here and fails there.
    const int zoom = dialog.HelmetsImg->height() / pictures::HelmetsDisplaySize.Height;
    // A factor of 0 would mean that the picture is smaller than its natural size, and every place
    // worked out below would fall to 0.
    ASSERT_GE(zoom, 1);
    EXPECT_EQ(
        dialog.HelmetsImg->size(),
        QSize(pictures::HelmetsDisplaySize.Width, pictures::HelmetsDisplaySize.Height) * zoom);
    for (int h = 0; h < pictures::HelmetCount; ++h) {
        const QLabel* name = dialog.Names[static_cast<std::size_t>(h)];
        // The name's own line has to fit into its label in height, or neighbours could keep apart
        // only by cutting letters.
        EXPECT_LE(name->fontMetrics().size(0, name->text()).height(), name->contentsRect().height())
            << h;
        const pictures::Point cell = pictures::DisplayCellPlace(h);
        // The doubled sum keeps the half pixel until the end: with Y 10, height 15 and zoom 2 it
        // gives 35 * 2 / 2 = 35, while halving the height first would give 17 * 2 = 34.
        const QPoint helmetCentre = dialog.HelmetsImg->mapTo(
            &dialog, QPoint(cell.X * zoom, (2 * cell.Y + pictures::HelmetSize.Height) * zoom / 2));
        const QPoint nameCentre = name->mapTo(&dialog, name->rect().center());
        // One pixel of difference is allowed, as both centres are rounded to whole pixels.
        EXPECT_LE(std::abs(nameCentre.y() - helmetCentre.y()), 1) << "name " << h;
        // The first name of each column has nothing above it to be compared with; the name before
        // it in the list stands in another column.
        if (h % pictures::HelmetsPerDisplayColumn == 0) continue;
        const QLabel* above = dialog.Names[static_cast<std::size_t>(h - 1)];
        // Compares the last pixel row of the upper label with the first row of this one, so labels
        // that merely touch still pass.
        EXPECT_LT(above->mapTo(&dialog, QPoint(0, above->height() - 1)).y(),
                  name->mapTo(&dialog, QPoint(0, 0)).y())
            << "names " << h - 1 << " and " << h << " overlap";
    }
}

// The first form is measured and destroyed before the font changes, so the second one takes the
// larger font from its start and the two never exist together.
TEST(WindowSizes, the_main_window_grows_with_the_font_and_keeps_its_width_at_the_default_one) {
    QTemporaryDir temporary;
    ScriptedInteraction boxes;
    SettingsDocument doc;
    WorkingState state;
    const QString configuration = QDir(temporary.path()).filePath(QStringLiteral("kelvo.ini"));
    int defaultWidth = 0;
    {
        app::TMainForm form(doc, state, configuration);
        defaultWidth = form.width();
    }
    // Pins the width in pixels, so a change to the form's layout or to the font the tests run with
    // shows up here and needs a new number.
    EXPECT_EQ(defaultWidth, 542);
    const ApplicationFont font(14);
    app::TMainForm form(doc, state, configuration);
    EXPECT_GT(form.width(), defaultWidth);
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "still of fixed size";
}

// Whatever page a notebook dialog opens on, and whichever it turns to, OK
// and Cancel stay where they are.
TEST(WindowSizes, a_notebook_dialog_keeps_one_size_on_every_page) {
    ScriptedInteraction boxes;
    SettingsDocument doc;
    WorkingState state;
    FillSampleDocument(doc, state);
    // The makers hold references to the locals above, so each dialog is built on the same
    // document. Both kinds have a notebook and a button named OKBtn, which the loop relies on.
    const std::function<std::unique_ptr<ui::FormDialog>()> dialogs[] = {
        [&] { return std::make_unique<dialogs::TNamesDlg>(nullptr, doc, state); },
        [&] { return std::make_unique<dialogs::TOptionsDlg>(nullptr, doc, state); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<ui::FormDialog> dialog = make();
        dialog->show();
        QApplication::processEvents();
        auto* notebook = dialog->findChild<QTabWidget*>();
        ASSERT_NE(notebook, nullptr);
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"));
        ASSERT_NE(ok, nullptr);
        // The reference values come from the page the dialog opened on; every page, that one
        // included, is then compared with them.
        const QSize size = dialog->size();
        const QPoint okAt = ok->pos();
        for (int page = 0; page < notebook->count(); ++page) {
            notebook->setCurrentIndex(page);
            QApplication::processEvents();
            EXPECT_EQ(dialog->size(), size) << qPrintable(notebook->tabText(page));
            EXPECT_EQ(ok->pos(), okAt) << qPrintable(notebook->tabText(page));
            // A constant size is not enough, because a page could be squeezed into it. The current
            // page must also get at least the size it asks for.
            EXPECT_TRUE(
                Fits(notebook->currentWidget()->sizeHint(), notebook->currentWidget()->size()))
                << qPrintable(notebook->tabText(page));
        }
    }
}

// A picture of two colours in a checker of single pixels, the pattern that
// smoothing blurs most.
pictures::BmpImage Checker(int width, int height) {
    // All bytes start at 0, so entry 0 is black already and the reserved byte of entry 1 stays 0.
    // Only the three colour bytes of entry 1 have to be filled.
    pictures::ColorTable colours{};
    // Entry 1 white (blue, green, red, reserved), entry 0 black.
    std::fill_n(colours.begin() + pictures::ColorEntrySize, 3, std::uint8_t{255});
    pictures::BmpImage image = pictures::BmpImage::Blank({width, height}, colours);
    for (int y = 0; y < height; ++y) {
        // The index alternates in both directions: pixel (0,0) gets 0, while (1,0) and (0,1) get
        // 1. No pixel thus has a neighbour of its own colour beside, above or below it.
        for (int x = 0; x < width; ++x)
            image.SetPixel({x, y}, static_cast<std::uint8_t>((x + y) % 2));
    }
    return image;
}

// Gathers the different colours of a picture. The alpha byte is masked off, so that pixels
// differing in it alone count as one colour.
std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) found.insert(image.pixel(x, y) & 0xFFFFFFU);
    }
    return found;
}

// The factor is the screen's ratio rounded to a whole number, 1.25 to 1 and 1.5 to 2, and the
// pixmap carries the true ratio with it. At 1.5 the 6 by 4 checker therefore becomes 12 by 8 real
// pixels.
TEST(WindowSizes, pictures_are_scaled_by_whole_factors_without_blending) {
    struct Case {
        qreal Ratio;
        int Factor;
    };
    const QImage picture = artwork::ToQImage(Checker(6, 4));
    for (const Case& c : {Case{1.0, 1}, Case{1.25, 1}, Case{1.5, 2}, Case{2.0, 2}, Case{3.0, 3}}) {
        EXPECT_EQ(artwork::PixelFactor(c.Ratio), c.Factor) << c.Ratio;
        const QPixmap shown = artwork::ShownPixmap(picture, c.Ratio);
        EXPECT_EQ(shown.size(), picture.size() * c.Factor) << c.Ratio;
        EXPECT_EQ(shown.devicePixelRatio(), c.Ratio);
        const QImage pixels = shown.toImage();
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                // Each block of Factor by Factor pixels has to repeat one source pixel: with
                // factor 2, columns 10 and 11 both come from column 5. ASSERT stops at the first
                // wrong pixel, as a blended picture would report nearly all of them.
                ASSERT_EQ(pixels.pixel(x, y), picture.pixel(x / c.Factor, y / c.Factor))
                    << c.Ratio << " at " << x << "," << y;
            }
        }
    }
}

TEST(WindowSizes, a_picture_drawn_at_a_scale_of_one_and_a_half_mixes_no_colours) {
    QWidget window;
    auto* label = new artwork::PictureLabel(&window);
    label->Show(Checker(40, 30));
    // The target has one and a half pixels for each unit of the label, so a label 40 wide needs
    // 60. The size has to agree with the ratio set below, or part of the target would stay
    // unpainted.
    QImage target(label->size() * 3 / 2, QImage::Format_RGB32);
    target.setDevicePixelRatio(1.5);
    // Red does not occur in the checker, so any spot the label leaves unpainted shows up as a
    // third colour.
    target.fill(Qt::red);
    label->render(&target);
    // Blending would add greys to the set, and a lost colour would make it smaller; either breaks
    // the equality.
    EXPECT_EQ(Colours(target), (std::set<QRgb>{0x000000U, 0xFFFFFFU}));
}

// The sunken frame of a picture hugs it: no empty band inside the frame.
TEST(WindowSizes, picture_frames_leave_no_band_beside_their_pictures) {
    ScriptedInteraction boxes;
    SettingsDocument doc;
    WorkingState state;
    FillSampleDocument(doc, state);
    const std::function<std::unique_ptr<QWidget>()> dialogs[] = {
        [&] { return std::make_unique<artwork::THelmetsDlg>(nullptr, doc, state); },
        [&] { return std::make_unique<artwork::TCockpitDlg>(nullptr, doc, state); },
        [&] { return std::make_unique<artwork::TPitCrewDlg>(nullptr, doc, state); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<QWidget> dialog = make();
        dialog->show();
        QApplication::processEvents();
        int framed = 0;
        for (auto* picture : dialog->findChildren<artwork::PictureLabel*>()) {
            auto* frame = qobject_cast<QFrame*>(picture->parentWidget());
            // Pictures that do not sit directly in a frame have no band to check.
            if (frame == nullptr || frame == dialog.get()) continue;
            ++framed;
            // Both rectangles are in the frame's coordinates, since the picture is its direct
            // child, so equality means no gap on any side and no overlap with the border.
            EXPECT_EQ(frame->contentsRect(), picture->geometry())
                << qPrintable(dialog->objectName()) << " " << qPrintable(frame->objectName());
        }
        // Keeps the test from passing on a dialog where no framed picture was found and nothing
        // was compared.
        EXPECT_GT(framed, 0) << qPrintable(dialog->objectName());
    }
}

}  // namespace
}  // namespace kelvo::testing
