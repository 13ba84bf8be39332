// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's language: chosen from the desktop's locale or in the
// Configuration dialog, kept in kelvo.ini, and spoken by its windows
// through the build's translations and Qt's own.

#include "app/language.h"

#include <stdlib.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QToolButton>

#include "app/config_dialog.h"
#include "main_window_fixture.h"

namespace kelvo::testing {
namespace {

// The build passes the folder as a macro. It must expand to a quoted literal, since QStringLiteral
// takes nothing else.
const QString BuildTranslations = QStringLiteral(KELVO_BUILD_TRANSLATIONS);

// The locale variables for the life of the object; the tests' own (LANG=C,
// the others unset) come back after it.
class DesktopLocale {
public:
    // The environment belongs to the whole process, so two of these must not overlap: the inner
    // one's destructor would reset the locale the outer one still relies on.
    explicit DesktopLocale(const app::LocaleVariables& locale) {
        Set("LANGUAGE", locale.Language);
        Set("LC_ALL", locale.LcAll);
        Set("LC_MESSAGES", locale.LcMessages);
        Set("LANG", locale.Lang);
    }
    // Fixed values are put back, not the ones found at construction, so this depends on the tests
    // running with LANG=C and the other three unset.
    ~DesktopLocale() {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(name);
        ::setenv("LANG", "C", 1);
    }
    // A copy would run the destructor a second time and reset the locale while the first object is
    // still in use.
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;

private:
    // An empty string removes the variable, so a test's "" means unset rather than set to nothing.
    static void Set(const char* name, const std::string& value) {
        if (value.empty()) {
            ::unsetenv(name);
        } else {
            ::setenv(name, value.c_str(), 1);
        }
    }
};

TEST(LanguageChoice, the_first_locale_variable_set_decides_in_the_c_librarys_order) {
    struct Case {
        app::LocaleVariables Locale;
        const char* Expected;
    };
    // The four strings stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order of
    // precedence. Territory, codeset and modifier do not count: "fr_CH.ISO-8859-1@euro" gives
    // "fr". "pt_BR.UTF-8" gives "en" because Portuguese has no translation, and "C" in LC_ALL
    // gives "en" even though the Dutch and German values behind it could be spoken.
    const Case cases[] = {
        {{"", "", "", "de_DE.UTF-8"}, "de"},
        {{"", "", "", "de_AT"}, "de"},
        {{"", "", "", "fr_CH.ISO-8859-1@euro"}, "fr"},
        {{"", "", "", "pt_BR.UTF-8"}, "en"},
        {{"", "", "", "C"}, "en"},
        {{"", "", "", "POSIX"}, "en"},
        {{"", "", "", "C.UTF-8"}, "en"},
        {{"", "", "", ""}, "en"},
        {{"", "", "nl_BE.UTF-8", "de_DE.UTF-8"}, "nl"},
        {{"", "it_IT.UTF-8", "nl_BE.UTF-8", "de_DE.UTF-8"}, "it"},
        {{"es_ES", "it_IT.UTF-8", "nl_BE.UTF-8", "de_DE.UTF-8"}, "es"},
        {{"", "C", "nl_BE.UTF-8", "de_DE.UTF-8"}, "en"},
        // LANGUAGE is a list: its first language with a translation wins,
        // and a list without one speaks English, not the next variable's.
        {{"pt_BR:fr_FR:de", "", "", "nl_NL.UTF-8"}, "fr"},
        {{"pt_BR:pt", "", "", "nl_NL.UTF-8"}, "en"},
        {{"en_GB:de", "", "", "nl_NL.UTF-8"}, "en"},
        {{"DE_de", "", "", ""}, "de"},
    };
    for (const Case& c : cases) {
        // The row's four values go into the message, because the line number is the same for the
        // whole table.
        EXPECT_EQ(app::LanguageOfDesktop(c.Locale), c.Expected)
            << "LANGUAGE=" << c.Locale.Language << " LC_ALL=" << c.Locale.LcAll
            << " LC_MESSAGES=" << c.Locale.LcMessages << " LANG=" << c.Locale.Lang;
    }
}

TEST(LanguageChoice, a_configured_language_wins_over_the_desktop_and_an_unknown_one_follows_it) {
    const app::LocaleVariables german{"", "", "", "de_DE.UTF-8"};
    EXPECT_EQ(app::ChosenLanguage("fr", german), "fr");
    EXPECT_EQ(app::ChosenLanguage("en", german), "en");
    // The configured code is matched in any case and comes back in lower case.
    EXPECT_EQ(app::ChosenLanguage("NL", german), "nl");
    // Empty is how the configuration says Automatic, so the desktop decides.
    EXPECT_EQ(app::ChosenLanguage("", german), "de");
    // An unknown code counts as no choice: the result is the desktop's German, not English.
    EXPECT_EQ(app::ChosenLanguage("pt", german), "de");
}

TEST(LanguageChoice, english_and_a_language_without_translation_load_no_file) {
    // The source texts are English already, so there is nothing to load for it, neither the
    // editor's file nor Qt's.
    const app::Translations english(app::English, BuildTranslations);
    EXPECT_FALSE(english.EditorTextsLoaded());
    EXPECT_FALSE(english.QtTextsLoaded());
    const app::Translations portuguese("pt", BuildTranslations);
    EXPECT_FALSE(portuguese.EditorTextsLoaded());
    EXPECT_FALSE(portuguese.QtTextsLoaded());
}

// A widget's text and the source text it shows.
struct ShownText {
    QString Shown;
    // QCoreApplication::translate looks a text up by context and source together, and gives the
    // source back when it finds no translation. Both must therefore match what the window uses,
    // letter for letter, including "&" and "&&".
    const char* Context;
    const char* Source;
};

// The shown texts are read at the moment of the call, so the form must have been started, under
// the translations to be checked.
std::vector<ShownText> MainWindowTexts(const app::TMainForm& form) {
    return {
        {form.GridButton(QStringLiteral("NamesBtn"))->text(), "kelvo::app::TMainForm", "&Names"},
        {form.GridButton(QStringLiteral("OptionsBtn"))->text(), "kelvo::app::TMainForm",
         "Standard Options"},
        {form.GridButton(QStringLiteral("ImpExpBtn"))->text(), "kelvo::app::TMainForm",
         "Import && Export"},
        {form.FNameEB->text(), "kelvo::app::TMainForm", "[no file name]"},
        {form.NewSB->toolTip(), "kelvo::app::TMainForm", "New"},
        {form.ConfigureSB->toolTip(), "kelvo::app::TMainForm", "Configure"},
    };
}

TEST_F(MainWindowTest, the_editor_started_under_a_german_locale_speaks_german) {
    const DesktopLocale locale({"", "", "", "de_DE.UTF-8"});
    WriteConfiguration("");
    ASSERT_EQ(app::StartLanguage(configuration), "de");
    // Made before Start, so that the translations are in place while the window sets its texts,
    // and kept to the end of the test because translate below needs them too.
    const app::Translations translations(app::StartLanguage(configuration), BuildTranslations);
    // Without the file both sides of the comparison below would be English and equal, so the test
    // must stop here.
    ASSERT_TRUE(translations.EditorTextsLoaded())
        << "kelvo_de.qm in " << BuildTranslations.toStdString();
    Start();
    const std::vector<ShownText> texts = MainWindowTexts(*form);
    for (const ShownText& text : texts) {
        EXPECT_EQ(text.Shown, QCoreApplication::translate(text.Context, text.Source))
            << text.Source;
    }
    // One text is compared with its English source, since the loop would also pass for texts that
    // have no translation.
    EXPECT_NE(form->GridButton(QStringLiteral("NamesBtn"))->text(), QStringLiteral("&Names"));
}

TEST_F(MainWindowTest, the_editor_started_under_the_c_locale_speaks_the_english_of_its_source) {
    const DesktopLocale locale({"", "", "", "C"});
    WriteConfiguration("");
    ASSERT_EQ(app::StartLanguage(configuration), "en");
    const app::Translations translations(app::StartLanguage(configuration), BuildTranslations);
    Start();
    // Compared with the source itself, not through translate, so a translation loaded by mistake
    // would show.
    for (const ShownText& text : MainWindowTexts(*form)) {
        EXPECT_EQ(text.Shown, QString::fromUtf8(text.Source));
    }
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kelvo v2.12"));
}

TEST_F(MainWindowTest, the_language_chosen_in_configure_is_kept_in_kelvo_ini_for_the_next_start) {
    WriteConfiguration("Gp2 path=/games/gp2/\r\n");
    Start();
    QStringList offered;
    // The script runs while Configure has the dialog open. It fills a local by reference, which
    // works because Configure returns before the local goes away.
    boxes.DialogScripts.push_back([&offered](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("LanguageCB"));
        // ASSERT leaves just the lambda, not the test; it keeps the null pointer from being used
        // below.
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) offered.append(list->itemText(i));
        list->setCurrentIndex(list->findText(QStringLiteral("Deutsch")));
        Click(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
    });
    form->Configure();
    // Languages are listed under their own names, whatever the window speaks. Automatic comes
    // first, which the index 0 further down relies on.
    EXPECT_EQ(offered, QStringList({QStringLiteral("Automatic"), QStringLiteral("English"),
                                    QStringLiteral("Deutsch"), QString::fromUtf8("Fran\u00e7ais"),
                                    QStringLiteral("Italiano"), QString::fromUtf8("Espa\u00f1ol"),
                                    QStringLiteral("Nederlands")}));
    EXPECT_EQ(state.Language, "de");
    // Closing is what writes kelvo.ini, so the file is read after it.
    ASSERT_TRUE(form->close());
    // The line ends on both sides pin the whole line, so a longer key or value would not match.
    EXPECT_TRUE(ReadFile(configuration).contains("\r\nLanguage=de\r\n"))
        << ReadFile(configuration).toStdString();
    EXPECT_EQ(app::StartLanguage(configuration), "de") << "over the desktop's English";

    // Back to Automatic: the desktop's language again.
    Start();
    EXPECT_EQ(state.Language, "de");
    boxes.DialogScripts.push_back([](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("LanguageCB"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentText(), QStringLiteral("Deutsch")) << "shows what is kept";
        // Entry 0 is Automatic, kept as an empty string; the key stays in the file with nothing
        // after the equals sign.
        list->setCurrentIndex(0);
        Click(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
    });
    form->Configure();
    EXPECT_EQ(state.Language, "");
    ASSERT_TRUE(form->close());
    EXPECT_TRUE(ReadFile(configuration).contains("\r\nLanguage=\r\n"));
    // French is set this late so that the answer can come from nowhere but the desktop: the tests'
    // own locale would give "en", the earlier choice "de".
    const DesktopLocale french({"", "", "", "fr_FR.UTF-8"});
    EXPECT_EQ(app::StartLanguage(configuration), "fr");
}

TEST(LanguageChoice, qts_own_buttons_speak_german_through_qts_translations) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's translations are a separate package on some systems, so their absence skips the test
    // instead of failing it.
    if (!QFile::exists(qtFolder + QStringLiteral("/qtbase_de.qm"))) {
        GTEST_SKIP() << "no qtbase_de.qm in " << qtFolder.toStdString()
                     << " (Debian: qt6-translations-l10n)";
    }
    const app::Translations translations("de", BuildTranslations);
    ASSERT_TRUE(translations.QtTextsLoaded());
    // The box takes its button texts when it is made, so the translations have to be loaded first.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::No);
    // The mnemonic's ampersand is removed because its place is up to the translation and the
    // platform.
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Abbrechen"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::No)->text().remove(QLatin1Char('&')),
              QStringLiteral("Nein"));
}

}  // namespace
}  // namespace kelvo::testing
