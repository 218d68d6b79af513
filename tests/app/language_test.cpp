// The language of the texts: which translation the environment chooses, how it is loaded
// and what it changes (texts, figures, the layout's direction), and the program answering in
// it.
#include "session/language.h"
#include "view/figures.h"

#include "process.h"
#include "temporary_directory.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTest>

#include <fstream>

namespace tesmo {

namespace {

// The compiled translations of the build, at a path the build passes in as a macro. Tests that
// read real shipped texts load from here; the fallback test compiles a small translation of its
// own instead.
const std::filesystem::path builtTranslations = TESMO_TRANSLATIONS;

// The members stand in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, which the cases below rely
// on too. std::nullopt is a variable that is not set, as distinct from one set to an empty string.
LocaleEnvironment onlyLang(const char* lang) {
    return {std::nullopt, std::nullopt, std::nullopt, std::string(lang)};
}

// Qt answers with the English text itself when no installed translator knows it, so a missing text
// shows up as English and never as an empty string.
QString translated(const char* context, const char* english) {
    return QCoreApplication::translate(context, english);
}

// Writes a translation with one finished and one unfinished text and compiles it as the
// build does.
void writeGerman(const std::filesystem::path& folder) {
    const std::filesystem::path ts = folder / "tesmo-apps_de.ts";
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before lrelease reads it.
    std::ofstream(ts) << R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CardState</name>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished">Aktualisieren (Entwurf)</translation>
    </message>
</context>
</TS>
)";
    // With -nounfinished the draft for "Update" is left out of the .qm file, which then holds
    // "Install" alone.
    const test::ProcessResult lrelease =
        test::runProcess({TESMO_LRELEASE, "-silent", "-nounfinished", ts.string(), "-qm",
                          (folder / "tesmo-apps_de.qm").string()});
    // On failure QCOMPARE records it and returns without a value, so this helper has to stay void.
    QCOMPARE(lrelease.exitCode, 0);
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, passed or failed. The default locale belongs to
    // the whole process, so one left behind by a test would change the figures of the next.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // The environment and the shipped list are plain arguments, so the cases neither read nor
    // change the variables of the test process.
    void theEnvironmentChoosesAsGettextDoes() {
        struct Case {
            const char* name;
            LocaleEnvironment environment;
            std::optional<LanguageChoice> choice;
        };
        // A fixed list, independent of the built translations, so that shipping another language
        // does not alter what these cases mean.
        const std::vector<std::string> shipped{"ar", "de", "fr", "pt_BR", "zh_CN"};
        // The translation is the shipped name that was matched, the locale the user's own without
        // encoding or modifier: de_AT.UTF-8@euro gives "de" with "de_AT".
        const auto choice = [](const char* translation, const char* locale) {
            return std::optional<LanguageChoice>(LanguageChoice{translation, locale});
        };
        // In "eo:ru:fr_CA:de", eo and ru are not shipped and fr_CA falls to fr, so the answer is
        // "fr" with "fr_CA"; neither the later de nor LANG gets a say.
        const Case cases[] = {
            {"nothing set", {}, std::nullopt},
            {"LANG alone", onlyLang("de_DE.UTF-8"), choice("de", "de_DE")},
            {"a territory we do not ship falls to its language", onlyLang("de_AT.UTF-8@euro"),
             choice("de", "de_AT")},
            {"C", onlyLang("C"), std::nullopt},
            {"C.UTF-8", onlyLang("C.UTF-8"), std::nullopt},
            {"POSIX", onlyLang("POSIX"), std::nullopt},
            {"English", onlyLang("en_US.UTF-8"), std::nullopt},
            {"a language we do not ship", onlyLang("ru_RU.UTF-8"), std::nullopt},
            {"pt_BR is Brazilian Portuguese", onlyLang("pt_BR.UTF-8"), choice("pt_BR", "pt_BR")},
            {"pt alone is not pt_BR", onlyLang("pt_PT.UTF-8"), std::nullopt},
            {"zh_TW is not zh_CN", onlyLang("zh_TW.UTF-8"), std::nullopt},
            {"LC_MESSAGES before LANG",
             {std::nullopt, std::nullopt, "fr_FR.UTF-8", "de_DE.UTF-8"},
             choice("fr", "fr_FR")},
            {"LC_ALL before LC_MESSAGES",
             {std::nullopt, "ar_EG.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"},
             choice("ar", "ar_EG")},
            {"an empty LC_ALL counts as unset",
             {std::nullopt, "", std::nullopt, "de_DE.UTF-8"},
             choice("de", "de_DE")},
            {"LANGUAGE before the locale, its first shipped entry wins",
             {"eo:ru:fr_CA:de", std::nullopt, std::nullopt, "de_DE.UTF-8"},
             choice("fr", "fr_CA")},
            {"LANGUAGE without a shipped entry leaves the locale",
             {"eo:ru", std::nullopt, std::nullopt, "de_DE.UTF-8"},
             choice("de", "de_DE")},
            {"LANGUAGE is not read under the C locale",
             {"de", std::nullopt, std::nullopt, "C.UTF-8"},
             std::nullopt},
            {"LANGUAGE is not read without a locale",
             {"de", std::nullopt, std::nullopt, ""},
             std::nullopt},
            {"an empty entry of LANGUAGE is skipped",
             {"::pt_BR", std::nullopt, std::nullopt, "de_DE.UTF-8"},
             choice("pt_BR", "pt_BR")},
        };
        for (const Case& test : cases) {
            QVERIFY2(chooseLanguage(test.environment, shipped) == test.choice, test.name);
        }
    }

    void theShippedLanguagesAreTheBuiltTranslations() {
        // The comparison includes the order, so the list has to come back sorted. A translation
        // added to the build has to be added here as well.
        const std::vector<std::string> expected{"ar", "de", "es", "fr", "ja", "pt_BR", "zh_CN"};
        QVERIFY(shippedLanguages(builtTranslations) == expected);
        // A folder that does not exist counts as one without translations and is no error.
        QVERIFY(shippedLanguages(builtTranslations / "missing").empty());
    }

    void aMissingTranslationFallsBackToEnglishTextByText() {
        const test::TemporaryDirectory folder;
        writeGerman(folder.path());
        const Translations german = Translations::load(onlyLang("de_DE.UTF-8"), folder.path());
        QVERIFY(german.choice() == LanguageChoice({"de", "de_DE"}));
        // QCoreApplication::translate asks installed translators only, so this has to come before
        // the checks through translated().
        german.install();
        QCOMPARE(translated("CardState", "Install"), QStringLiteral("Installieren"));
        // Unfinished: never shipped, the English stands.
        QCOMPARE(translated("CardState", "Update"), QStringLiteral("Update"));
        // This text is not in the translation file at all, unlike "Update", which is there but
        // unfinished; both end up in English.
        QCOMPARE(translated("CardState", "Reinstall"), QStringLiteral("Reinstall"));
        // Before an application object, the same translators answer.
        QCOMPARE(german.text("CardState", "Install"), QStringLiteral("Installieren"));
        QCOMPARE(german.text("CardState", "Update"), QStringLiteral("Update"));
    }

    void figuresFollowTheChosenLanguage() {
        // The size shows the decimal separator and the count the grouping of thousands. Units are
        // decimal: 4,200,000 / 1,000,000 is 4.2, where units of 1,048,576 would give 4.0.
        const std::int64_t size = 4'200'000;
        const std::int64_t count = 1'234'567;
        {
            // The block ends the life of these translations before the German ones are installed,
            // so the two never answer together.
            const Translations english = Translations::load(onlyLang("C"), builtTranslations);
            english.install();
            QCOMPARE(dataSizeText(size), QStringLiteral("4.2 MB"));
            // Without a chosen language the number follows the system's locale, which differs
            // between machines, so the expected text is computed and not written out.
            QCOMPARE(numberText(count), QLocale::system().toString(count));
        }
        const Translations german = Translations::load(onlyLang("de_DE.UTF-8"), builtTranslations);
        german.install();
        QCOMPARE(dataSizeText(size), QStringLiteral("4,2 MB"));
        // A whole number of megabytes is shown without a decimal part.
        QCOMPARE(dataSizeText(310'000'000), QStringLiteral("310 MB"));
        QCOMPARE(numberText(count), QStringLiteral("1.234.567"));
        // Only the date is compared; how the time follows it is left open.
        QVERIFY(dateTimeText(QDateTime(QDate(2026, 12, 18), QTime(9, 5), Qt::LocalTime))
                    .startsWith(QStringLiteral("18.12.26")));
    }

    void theLayoutRunsFromTheRightUnderArabicOnly() {
        // Establishes the starting direction, without which the return to it after the block would
        // prove nothing.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        {
            const Translations arabic =
                Translations::load(onlyLang("ar_EG.UTF-8"), builtTranslations);
            arabic.install();
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        }
        // Its translators went with it.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // A second language shows that the direction comes from Arabic itself and not from having
        // any translation installed.
        const Translations german = Translations::load(onlyLang("de_DE.UTF-8"), builtTranslations);
        german.install();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void theProgramAnswersInTheUsersLanguage() {
        struct Case {
            const char* lang;
            const char* line;
        };
        // Russian is not shipped, so its line is the same English one as under C.
        const Case cases[] = {
            {"de_DE.UTF-8", "Lettrova     lettrova-rell  nicht installiert  kein geprüftes "
                            "Release gespeichert\n"},
            {"C", "Lettrova     lettrova-rell  not installed  no verified release is cached\n"},
            {"ru_RU.UTF-8",
             "Lettrova     lettrova-rell  not installed  no verified release is cached\n"},
        };
        for (const Case& test : cases) {
            // Each run gets a new, empty home, so there is no installed app and no stored release
            // to report.
            const test::TemporaryDirectory home;
            // The first three variables are set to empty, which counts as unset, so the values of
            // whoever runs the test cannot override LANG.
            const test::ProcessResult list = test::runProcess(
                {"env", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", std::string("LANG=") + test.lang,
                 "HOME=" + home.path().string(), TESMO_PROGRAM, "--list"});
            QVERIFY2(list.exitCode == 0, list.err.c_str());
            // Only the end of the output is compared, so the lines of other apps may come before
            // it.
            QVERIFY2(list.out.ends_with(test.line), list.out.c_str());
        }
    }
};

} // namespace tesmo

// The layout direction belongs to QGuiApplication, so this needs the main function that creates a
// GUI application and not the guiless one.
QTEST_MAIN(tesmo::LanguageTest)
#include "language_test.moc"
