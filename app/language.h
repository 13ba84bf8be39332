// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the editor speaks: English, or one of the languages it has
// translations for, chosen in the Configuration dialog or, by default,
// from the desktop's locale. The translations are the editor's own
// kelvo_LL.qm and Qt's qtbase_LL.qm for the texts of Qt's own buttons and
// choosers. English needs no file at all: the texts of the source are
// English.

#include <QString>
#include <QTranslator>
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace kelvo::app {

struct EditorLanguage {
    const char* Code;  // ISO 639-1, as in kelvo_LL.qm and in kelvo.ini
    const char* Name;  // in the language itself, never translated
};
inline constexpr const char* English = "en";
inline constexpr std::array<EditorLanguage, 6> EditorLanguages = {{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"it", "Italiano"},
    {"es", "Espa\u00f1ol"},
    {"nl", "Nederlands"},
}};

// The locale variables of the environment, as the C library reads them.
struct LocaleVariables {
    std::string Language;  // LANGUAGE, a colon list such as "de_AT:de"
    std::string LcAll;
    std::string LcMessages;
    std::string Lang;
};
LocaleVariables LocaleFromEnvironment();

// The code of the editor's language for one locale name ("de_AT.UTF-8"
// gives "de"); English for "C", "POSIX" and every language without a
// translation.
std::string LanguageOfLocale(std::string_view locale);
// The first non-empty of LANGUAGE, LC_ALL, LC_MESSAGES and LANG decides.
// Of LANGUAGE's list the first entry the editor speaks is taken, English
// where none is.
std::string LanguageOfDesktop(const LocaleVariables& locale);
// The configured language (a code of EditorLanguages; empty or unknown:
// follow the desktop) or the desktop's.
std::string ChosenLanguage(const std::string& configured, const LocaleVariables& locale);

// Where the editor's .qm files lie: beside the program, in the share
// folder of its installation or of its build tree.
QString TranslationsFolder();

// The language the editor starts in: the one of the configuration file at
// `configurationPath` ("Language"), else the desktop's.
std::string StartLanguage(const QString& configurationPath);

// The translators of one language, installed into the application for the
// life of the object: the editor's kelvo_LL.qm from `folder` and Qt's own
// qtbase_LL.qm from Qt's translations folder. English, and a code the
// editor does not speak, install nothing and look up no file.
class Translations {
public:
    Translations(const std::string& code, const QString& folder);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the editor's file of a language other than English was
    // found and loaded (the texts stay English without it).
    bool EditorTextsLoaded() const { return editor_ != nullptr; }
    bool QtTextsLoaded() const { return qt_ != nullptr; }

private:
    std::unique_ptr<QTranslator> qt_;
    std::unique_ptr<QTranslator> editor_;
};

}  // namespace kelvo::app
