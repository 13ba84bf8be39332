// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "formats/configuration_file.h"
#include "ui/path_text.h"

namespace kelvo::app {

namespace {

// Settles which language the editor speaks and installs the translators for it. StartLanguage
// takes the configured code if EditorLanguages has it, else asks the locale variables, and ends at
// English. An unset variable reads as an empty one, which counts as not given. Codes are lowered
// before they are compared, so the list must hold them in lower case. Translations keeps the
// translators in force for its own lifetime.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool Speaks(std::string_view code) {
    return std::any_of(EditorLanguages.begin(), EditorLanguages.end(),
                       [&](const EditorLanguage& language) { return code == language.Code; });
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because tolower is undefined for the negative values a plain char can
    // have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The language part of a locale name: "de" of "de_AT.UTF-8@euro".
std::string_view LanguagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

}  // namespace

LocaleVariables LocaleFromEnvironment() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string LanguageOfLocale(std::string_view locale) {
    const std::string language = Lower(LanguagePart(locale));
    return Speaks(language) ? language : std::string(English);
}

std::string LanguageOfDesktop(const LocaleVariables& locale) {
    if (!locale.Language.empty()) {
        std::string_view list = locale.Language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            // LanguageOfLocale also answers English for a language not spoken, so the entry itself
            // is checked below: in "xx:de" the unknown "xx" is passed over and "de" is tried.
            const std::string language = LanguageOfLocale(entry);
            // An English entry of the list is a choice of its own, not a
            // miss: "en:de" speaks English.
            if (language != English || Lower(LanguagePart(entry)) == English) return language;
            // The last entry has no colon; emptying the list ends the loop.
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
        // A list without a spoken language ends here; the other variables are not asked.
        return English;
    }
    // The first variable that is not empty decides, even when its language is not spoken and the
    // answer is English.
    for (const std::string* variable : {&locale.LcAll, &locale.LcMessages, &locale.Lang}) {
        if (!variable->empty()) return LanguageOfLocale(*variable);
    }
    return English;
}

std::string ChosenLanguage(const std::string& configured, const LocaleVariables& locale) {
    const std::string code = Lower(configured);
    // Automatic is kept as an empty code, which no language matches, so it goes to the desktop's.
    return Speaks(code) ? code : LanguageOfDesktop(locale);
}

QString TranslationsFolder() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(KELVO_TRANSLATIONS_FROM_PROGRAMS));
}

std::string StartLanguage(const QString& configurationPath) {
    WorkingState configured;
    formats::ReadConfiguration(ui::PathBytes(configurationPath), configured);
    return ChosenLanguage(configured.Language, LocaleFromEnvironment());
}

namespace {

// installTranslator does not take ownership, so the caller must keep the result for as long as the
// texts are needed. Null means that no file was loaded and nothing installed.
std::unique_ptr<QTranslator> Installed(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

Translations::Translations(const std::string& code, const QString& folder) {
    // The texts in the code are English already and need no translator.
    if (code == English || !Speaks(code)) return;
    const QString language = QString::fromStdString(code);
    // Qt's own texts first: the editor's translator, installed last, is
    // asked first, so its words win where both have one.
    qt_ = Installed(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    editor_ = Installed(QStringLiteral("kelvo_") + language, folder);
}

Translations::~Translations() {
    // Either may be null, for English or for a file that did not load.
    for (const auto* translator : {editor_.get(), qt_.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(const_cast<QTranslator*>(translator));
        }
    }
}

}  // namespace kelvo::app
