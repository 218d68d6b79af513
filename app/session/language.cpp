/*
 * Picks the language of the program's texts from the environment and the translation files found
 * in a folder, then loads and installs the translators. Translations::load lists the shipped
 * languages, lets chooseLanguage match them against the environment and keeps the translators that
 * could be loaded. install hands these to Qt and needs the application object, while text asks
 * them directly and can be used earlier. Without a choice there are no translators, and texts stay
 * English.
 */
#include "session/language.h"

#include "platform/file_system.h"
#include "platform/localized.h"
#include "platform/system_error.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace tesmo {

namespace {

// Prefix and suffix serve both the scan of the folder and the building of the file name to load,
// so a language found by one is spelled the same for the other.
constexpr char translationPrefix[] = "tesmo-apps_";
constexpr char translationSuffix[] = ".qm";

// Qt's widgets run from right to left when the installed translation says "RTL" here: every
// translation carries it, so that the window's direction follows its language.
[[maybe_unused]] constexpr const char* layoutDirection[] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

bool isSet(const std::optional<std::string>& value) {
    // Checked again although variable() already drops empty values, since a LocaleEnvironment can
    // also be filled in by hand.
    return value && !value->empty();
}

// "de_AT.UTF-8@euro" without its codeset and modifier: "de_AT".
std::string localeName(const std::string& entry) {
    // With neither character present the search gives npos, and substr returns the whole entry.
    return entry.substr(0, entry.find_first_of(".@"));
}

// The shipped translation an entry asks for: its whole name, then its language alone.
std::optional<std::string> shippedFor(const std::string& name,
                                      const std::vector<std::string>& shipped) {
    const auto has = [&shipped](const std::string& candidate) {
        return std::find(shipped.begin(), shipped.end(), candidate) != shipped.end();
    };
    if (name.empty()) {
        return std::nullopt;
    }
    if (has(name)) {
        return name;
    }
    const std::string language = name.substr(0, name.find('_'));
    // The fallback goes one way only: "pt_BR" is served by a shipped "pt", but "pt" is not served
    // by a shipped "pt_BR".
    if (language != name && has(language)) {
        return language;
    }
    return std::nullopt;
}

} // namespace

LocaleEnvironment LocaleEnvironment::current() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

// With LANG "en_US.UTF-8", LANGUAGE "sv:de_AT" and only "de" shipped, the entries are "sv",
// "de_AT" and "en_US". The first finds nothing, the second falls back to "de", so the result is
// translation "de" with locale "de_AT".
std::optional<LanguageChoice> chooseLanguage(const LocaleEnvironment& environment,
                                             const std::vector<std::string>& shipped) {
    // The first variable that is set decides alone, even when its value means English: LC_ALL "C"
    // beats LANG "de_DE".
    const std::optional<std::string>& messages = isSet(environment.lcAll) ? environment.lcAll
                                                 : isSet(environment.lcMessages)
                                                     ? environment.lcMessages
                                                     : environment.lang;
    const std::string locale = isSet(messages) ? localeName(*messages) : std::string();
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return std::nullopt;
    }
    std::vector<std::string> entries;
    if (isSet(environment.language)) {
        const std::string& list = *environment.language;
        // A start equal to the size still makes a round, so "de:" gives "de" and an empty entry.
        // shippedFor finds nothing for the empty one, and end + 1 then ends the loop.
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(':', start), list.size());
            entries.push_back(localeName(list.substr(start, end - start)));
            start = end + 1;
        }
    }
    entries.push_back(locale);
    for (const std::string& entry : entries) {
        if (std::optional<std::string> translation = shippedFor(entry, shipped)) {
            return LanguageChoice{std::move(*translation), entry};
        }
    }
    return std::nullopt;
}

std::vector<std::string> shippedLanguages(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    try {
        names = namesIn(openFolder(folder, LastLink::follow).get(), folder);
    } catch (const FileError&) {
        // No translations where the program looks for them: it speaks English.
        return {};
    }
    std::vector<std::string> languages;
    const std::string_view prefix = translationPrefix;
    const std::string_view suffix = translationSuffix;
    for (const std::string& name : names) {
        // The size must be strictly greater, so that "tesmo-apps_.qm" does not give an empty
        // language. For "tesmo-apps_de.qm", 16 characters less 11 and 3 leave the 2 of "de".
        if (name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) &&
            name.ends_with(suffix)) {
            languages.push_back(
                name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
        }
    }
    // Gives a fixed order whatever order the folder lists its names in; chooseLanguage does not
    // depend on it.
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::filesystem::path translationFolder(const std::filesystem::path& executableFolder) {
    return (executableFolder / ".." / "share" / "tesmo-apps" / "translations").lexically_normal();
}

Translations Translations::load(const LocaleEnvironment& environment,
                                const std::filesystem::path& folder) {
    Translations translations;
    translations.m_choice = chooseLanguage(environment, shippedLanguages(folder));
    if (!translations.m_choice) {
        return translations;
    }
    const std::string& language = translations.m_choice->translation;
    auto own = std::make_shared<QTranslator>();
    // If the file cannot be loaded, the choice stays all the same, and install still sets its
    // locale.
    if (own->load(
            QString::fromStdString(folder / (translationPrefix + language + translationSuffix)))) {
        // The program's translator has to come before Qt's in the list: text() asks from the
        // front, and install() relies on the same order when it walks backwards.
        translations.m_translators.push_back(std::move(own));
    }
    // Qt's own texts (its dialogs' standard buttons), when Debian's translations of Qt are
    // installed.
    auto qt = std::make_shared<QTranslator>();
    // When the full name is missing, QTranslator tries shorter ones, so "qtbase_pt_BR" can end at
    // "qtbase_pt".
    if (qt->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translations.m_translators.push_back(std::move(qt));
    }
    return translations;
}

void Translations::install() const {
    if (!m_choice) {
        return;
    }
    // The first installed is asked last: the program's own translation goes in last.
    for (auto translator = m_translators.rbegin(); translator != m_translators.rend();
         ++translator) {
        QCoreApplication::installTranslator(translator->get());
    }
    // This uses the entry that was asked for, not the translation's name: German texts chosen by
    // "de_AT" get Austrian figures. QLocale objects that were default-constructed earlier keep
    // their old locale.
    QLocale::setDefault(QLocale(QString::fromStdString(m_choice->locale)));
    installCoreLocalizer();
}

QString Translations::text(const char* context, const char* english) const {
    for (const auto& translator : m_translators) {
        QString translated = translator->translate(context, english);
        // An empty result means this translator does not know the text, so the next one is asked,
        // and the English text is the last resort.
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(english);
}

void installCoreLocalizer() {
    // The core's sentences go through the same translators as the window's texts; Qt fills
    // in %n, and gives the English text back when a translation has none.
    setLocalizer([](const char* context, const char* english, const char* disambiguation,
                    int count) {
        // The lookup happens at each call, so translators installed after this function has run
        // are used as well.
        return QCoreApplication::translate(context, english, disambiguation, count).toStdString();
    });
}

} // namespace tesmo
