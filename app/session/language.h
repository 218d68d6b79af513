#pragma once

#include <QString>
#include <QTranslator>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tesmo {

// The variables that choose the language of a program's messages, as gettext reads them.
// An empty variable counts as unset.
struct LocaleEnvironment {
    std::optional<std::string> language;   // LANGUAGE: a list of languages, colon separated
    std::optional<std::string> lcAll;      // LC_ALL
    std::optional<std::string> lcMessages; // LC_MESSAGES
    std::optional<std::string> lang;       // LANG

    static LocaleEnvironment current();
};

// A shipped translation and the locale its figures (dates, sizes, numbers) are written in.
struct LanguageChoice {
    std::string translation; // "de", "pt_BR": the name in tesmo-apps_<translation>.qm
    std::string locale;      // "de_AT": the entry that chose it, without codeset or modifier

    friend bool operator==(const LanguageChoice&, const LanguageChoice&) = default;
};

// The first of shipped that the environment asks for; nothing for English. The locale of
// the messages is LC_ALL, else LC_MESSAGES, else LANG; "C" and "POSIX" (or none) mean
// English, and then LANGUAGE is not read. Otherwise the entries of LANGUAGE come first and
// that locale last. An entry "de_AT.UTF-8@euro" asks for "de_AT", then for "de".
std::optional<LanguageChoice> chooseLanguage(const LocaleEnvironment& environment,
                                             const std::vector<std::string>& shipped);

// The languages whose translation lies in folder, as tesmo-apps_<language>.qm.
std::vector<std::string> shippedLanguages(const std::filesystem::path& folder);

// Where the program in executableFolder finds its translations: beside its seed catalog,
// in share/tesmo-apps/translations (the build tree has the same shape).
std::filesystem::path translationFolder(const std::filesystem::path& executableFolder);

// The translation of the chosen language and Qt's own for it. The window, the terminal's
// commands and the background run load it the same way; it must outlive the application
// object it is installed into.
class Translations {
public:
    static Translations load(const LocaleEnvironment& environment,
                             const std::filesystem::path& folder);

    // Into the running application: its texts and Qt's in the chosen language, its figures
    // in the chosen locale, the core's sentences through the same translators. For English
    // nothing changes.
    void install() const;

    // A text before the application object exists (the translators work without it).
    QString text(const char* context, const char* english) const;

    const std::optional<LanguageChoice>& choice() const { return m_choice; }

private:
    std::optional<LanguageChoice> m_choice;
    std::vector<std::shared_ptr<QTranslator>> m_translators;
};

// Gives the core's sentences to the installed translators.
void installCoreLocalizer();

} // namespace tesmo
