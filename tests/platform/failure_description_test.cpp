/*
 * Provokes real and hand-thrown failures and checks the two texts made from them: a sentence for
 * the user and a detail for the log. A table row holds a call that is run inside failureOf, which
 * catches the exception and turns it into a FailureDescription to compare. The later tests skip
 * the exception and hand a description straight to failureReport, to check how sentence and detail
 * are laid out and how unprintable bytes are shown.
 */
#include "failure_of.h"
#include "platform/failure_description.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/read_file.h"
#include "platform/system_error.h"
#include "temporary_directory.h"

#include <functional>
#include <gtest/gtest.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;

using test::failureOf;

TEST(FailureDescriptionTest, FileErrorsSayWhichFileAndWhatWentWrongWithTheRawTextAsDetail) {
    test::TemporaryDirectory folder;
    test::writeFile(folder / "plain", "text");
    fs::create_directory(folder / "folder");
    const fs::path missing = folder / "notes.txt";
    const fs::path throughFile = folder / "plain" / "notes.txt";
    // A name of 300 bytes is over the 255 that common Linux file systems allow for one part of a
    // path, so the open fails with ENAMETOOLONG before it matters whether the file exists.
    const fs::path longName = folder / std::string(300, 'n');
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string sentence;
        std::string detail; // a part of it: the call, errno's name and the path
    };
    // The lambdas hold the folder and the paths by reference and run later, in the loop, so those
    // locals must outlive the table. The same missing file is asked for its size twice: fileSize
    // knows that it was reading and says "Cannot read", while an error thrown by the standard
    // library says just "Cannot use".
    const Case cases[] = {
        {"a missing file", [&] { readAtMost(missing, 10); },
         "Cannot read " + missing.string() + ": no such file.", "ENOENT"},
        {"a folder", [&] { readAtMost(folder / "folder", 10); },
         "Cannot read " + (folder / "folder").string() + ": it is a folder.", "EISDIR"},
        {"a path through a file", [&] { readAtMost(throughFile, 10); },
         "Cannot read " + throughFile.string() + ": a part of its path is not a folder.",
         "ENOTDIR"},
        {"a name too long", [&] { readAtMost(longName, 10); },
         "Cannot read " + longName.string() + ": the name is too long.", "ENAMETOOLONG"},
        {"a size of a missing file", [&] { static_cast<void>(fileSize(missing)); },
         "Cannot read " + missing.string() + ": no such file.", "ENOENT"},
        {"a folder through a file", [&] { createFolders(folder / "plain" / "sub"); },
         "Cannot create the folder " + (folder / "plain" / "sub").string() +
             ": a part of its path is not a folder.",
         "ENOTDIR"},
        // Its words are not read for what it was doing: only the path and the code count.
        {"the standard library's own error", [&] { static_cast<void>(fs::file_size(missing)); },
         "Cannot use " + missing.string() + ": no such file.", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FailureDescription description = failureOf(c.call);
        EXPECT_EQ(description.sentence, c.sentence);
        // The detail is searched and not compared whole, because the rows give just the part that
        // matters.
        EXPECT_NE(description.detail.find(c.detail), std::string::npos) << description.detail;
        EXPECT_NE(description.detail.find(folder.path().string()), std::string::npos)
            << description.detail;
    }
}

TEST(FailureDescriptionTest, AFileErrorIsStillTheFileSystemsErrorWithItsCodeAndPath) {
    test::TemporaryDirectory folder;
    // The handler names the standard type, so code that knows nothing of the launcher's own errors
    // can still get the code and the path.
    try {
        readAtMost(folder / "notes.txt", 10);
        ADD_FAILURE() << "the read succeeded";
    } catch (const fs::filesystem_error& error) {
        // Comparing with std::errc goes through the error category's mapping, so the check does
        // not depend on which category carries ENOENT.
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
        EXPECT_EQ(error.path1(), folder / "notes.txt");
        // what() must be the finished sentence, without the text that the standard class would put
        // together itself.
        EXPECT_EQ(std::string(error.what()),
                  "Cannot read " + (folder / "notes.txt").string() + ": no such file.");
    }
}

TEST(FailureDescriptionTest, TheLaunchersSentenceIsKeptWordForWordAndOtherTextsEndAsSentences) {
    struct Case {
        const char* name;
        std::function<void()> call;
        FailureDescription expected;
    };
    // Two rows lack a full stop and differ in the exception's type: "something broke" from a
    // runtime_error gains one, "Finishing installation" from a LauncherError must not. The second
    // argument of LauncherError is expected back as the detail; without it the detail is empty.
    const Case cases[] = {
        {"a launcher error with its rule",
         [] { throw LauncherError("Untrusted release address.", "host a.org, expected b.org"); },
         {"Untrusted release address.", "host a.org, expected b.org"}},
        {"a launcher error without a full stop is not changed",
         [] { throw LauncherError("Finishing installation"); },
         {"Finishing installation", ""}},
        {"a text without its full stop",
         [] { throw std::runtime_error("something broke"); },
         {"something broke.", ""}},
        {"a text that is a sentence",
         [] { throw std::runtime_error("It broke."); },
         {"It broke.", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FailureDescription description = failureOf(c.call);
        EXPECT_EQ(description.sentence, c.expected.sentence);
        EXPECT_EQ(description.detail, c.expected.detail);
    }
}

TEST(FailureDescriptionTest, TheReportPutsTheSentenceFirstAndIndentsEachLineOfTheDetail) {
    EXPECT_EQ(failureReport({"It broke.", ""}), "It broke.\n");
    // The newline that ends the detail closes its second line and starts no third, so no line of
    // bare spaces follows. An empty detail adds nothing after the sentence.
    EXPECT_EQ(failureReport({"It broke.", "first\nsecond\n"}), "It broke.\n  first\n  second\n");
}

TEST(FailureDescriptionTest, TheReportShowsOutsideTextPrintable) {
    struct Case {
        const char* name;
        std::string detail;
        std::string shown;
    };
    // One question mark stands for one refused character, not for one byte: the two bytes c2 9b
    // are a single C1 control in UTF-8 and give one mark, while a lone 9b is invalid and also
    // gives one. The literals are split before "2J" because a hex escape takes in all hex digits
    // that follow, and the 2 would become part of it.
    const Case cases[] = {
        {"an escape sequence", "open /tmp/\x1b]0;x\x07", "  open /tmp/?]0;x?\n"},
        {"C1 controls and DEL",
         "a\xc2\x9b"
         "2Jb\x7f",
         "  a?2Jb?\n"},
        {"a byte that is not UTF-8",
         "a\x9b"
         "2J\xff",
         "  a?2J?\n"},
        {"a tab and a carriage return", "a\tb\rc", "  a?b?c\n"},
        {"letters of any script", "Caf\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x93\xa6",
         "  Caf\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x93\xa6\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sentence is the same plain text in all rows, so a difference can come just from the
        // detail.
        EXPECT_EQ(failureReport({"It broke.", c.detail}), "It broke.\n" + c.shown);
    }
}

} // namespace

} // namespace tesmo
