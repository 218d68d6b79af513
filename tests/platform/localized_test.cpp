/*
 * Checks how texts are translated and filled in, first on one thread and then on several. A
 * pattern goes in with its context, the installed language gives its own pattern or the English
 * one stays, and the count or the numbered arguments are put in. A TestLocalizer installs a
 * language for as long as it lives, so the tests use scopes to switch it on and off and check that
 * the English returns. The last two tests call localized from threads, once under a fixed language
 * and once while it is being replaced.
 */
#include "failure_of.h"
#include "platform/localized.h"
#include "platform/read_file.h"
#include "temporary_directory.h"
#include "test_localizer.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace tesmo {

namespace {

TEST(Localized, FillsEachNumberedPlaceholderOnceWithItsArgument) {
    struct Case {
        const char* name;
        const char* pattern;
        // The arrays behind these lists live as long as the table because the rows are initialized
        // as plain aggregates. A constructor that took the list and stored it would leave it
        // dangling.
        std::initializer_list<std::string_view> arguments;
        const char* expected;
    };
    // Filling has to be a single pass over the pattern: "%1 then %2" with "%2" and "b" gives "%2
    // then b", while replacing one number after the other would give "b then b". Numbers are read
    // whole, so %10 is not %1 followed by 0.
    const Case cases[] = {
        {"in order", "Cannot move %1 to %2: %3.", {"a", "b", "full"}, "Cannot move a to b: full."},
        {"reordered", "%2, %1", {"first", "second"}, "second, first"},
        {"used twice", "%1 and %1", {"x"}, "x and x"},
        {"an argument holding a placeholder is not read again",
         "%1 then %2",
         {"%2", "b"},
         "%2 then b"},
        {"an argument holding a percent sign at the end", "%1%2", {"50%", "1"}, "50%1"},
        {"a missing argument stays as it is", "%1 and %3", {"a", "b"}, "a and %3"},
        {"a two-digit number is not the first argument followed by a digit",
         "%10 and %1",
         {"a"},
         "%10 and a"},
        {"%0, %n and a lone percent sign stay", "%0 %n 100% %", {"a"}, "%0 %n 100% %"},
        {"no placeholders", "Plain text.", {"a"}, "Plain text."},
        {"no arguments", "%1", {}, "%1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(filled(c.pattern, c.arguments), c.expected);
    }
}

TEST(Localized, GivesTheEnglishWithItsCountUntilALanguageIsInstalledAndForTextsItLacks) {
    EXPECT_EQ(localized("Test", "Cannot read %1: %2."), "Cannot read %1: %2.");
    EXPECT_EQ(localized("Test", "%n files, %n left", nullptr, 3), "3 files, 3 left");
    // Without a count %n is left as it stands.
    EXPECT_EQ(localized("Test", "%n files"), "%n files");
    {
        const test::TestLocalizer german({{{"Test", "%n files"}, "%n Dateien"}});
        EXPECT_EQ(localized("Test", "%n files", nullptr, 12), "12 Dateien");
        // The context is part of the key: the same English text under "Other" has no translation
        // and falls back, but its count is still filled in.
        EXPECT_EQ(localized("Other", "%n files", nullptr, 12), "12 files");
        EXPECT_EQ(localized("Test", "Untranslated."), "Untranslated.");
    }
    EXPECT_EQ(localized("Test", "%n files", nullptr, 12), "12 files");
}

TEST(Localized, AFailureOfTheSystemReachesTheCallerInTheInstalledLanguageWithItsPathInPlace) {
    test::TemporaryDirectory folder;
    const std::filesystem::path missing = folder / "notes.txt";
    const std::string english = "Cannot read " + missing.string() + ": no such file.";
    EXPECT_EQ(test::failureOf([&] { readAtMost(missing, 10); }).sentence, english);
    {
        // The sentence and the reason are translated apart, and the reason then goes in as %2. The
        // new pattern puts it first, so the path has to follow its number and not its place.
        const test::TestLocalizer reversed({
            {{"Files", "Cannot read %1: %2."}, "%2 (while reading %1)."},
            {{"Files", "no such file"}, "Nothing there"},
        });
        const FailureDescription translated = test::failureOf([&] { readAtMost(missing, 10); });
        EXPECT_EQ(translated.sentence, "Nothing there (while reading " + missing.string() + ").");
        // The detail keeps the system's own words for the log.
        EXPECT_NE(translated.detail.find("ENOENT"), std::string::npos) << translated.detail;
    }
    EXPECT_EQ(test::failureOf([&] { readAtMost(missing, 10); }).sentence, english);
}

TEST(Localized, ThreadsLocalizeWithTheLanguageInstalledBeforeThem) {
    const test::TestLocalizer german({{{"Test", "%n files"}, "%n Dateien"}});
    std::vector<std::thread> threads;
    std::vector<std::string> said(4);
    for (std::size_t i = 0; i < said.size(); ++i) {
        // i is copied because the loop goes on changing it. A thread writes to its own element of
        // a vector that is no longer resized, so no lock is needed.
        threads.emplace_back([&said, i] {
            for (int count = 0; count < 200; ++count) {
                said[i] = localized("Test", "%n files", nullptr, count);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::string& text : said) {
        // 199 is the last count of a loop over 0 to 199.
        EXPECT_EQ(text, "199 Dateien");
    }
}

TEST(Localized, ALanguageReplacedWhileThreadsLocalizeGivesEachTheOldOrTheNewText) {
    std::atomic<bool> stop{false};
    // A thread records a text here if it is neither the English nor the German one, for instance a
    // mixture; an empty string at the end means that it met none.
    std::vector<std::string> odd(3);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < odd.size(); ++i) {
        threads.emplace_back([&stop, &odd, i] {
            while (!stop.load()) {
                std::string text = localized("Test", "%n files", nullptr, 2);
                if (text != "2 files" && text != "2 Dateien") {
                    odd[i] = std::move(text);
                }
            }
        });
    }
    for (int round = 0; round < 500; ++round) {
        // The object is destroyed at the end of the round, so a round installs the language and
        // takes it away again while the threads keep calling.
        const test::TestLocalizer german({{{"Test", "%n files"}, "%n Dateien"}});
    }
    // The threads loop until they see this, so it has to come before the joins, and the joins
    // before odd is read.
    stop = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::string& text : odd) {
        EXPECT_EQ(text, "");
    }
}

} // namespace

} // namespace tesmo
