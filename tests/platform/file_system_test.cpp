/*
 * Checks the file operations that work relative to an open folder, and the words of the errors
 * they throw. The first tests take FileError apart: its sentence must use the verb of the
 * operation it was built with, and its detail the operation's own name, whatever the path
 * contains. The others work in a temporary folder and check what opening, listing and creating
 * refuse: wrong kinds, links, pipes and names already taken. Most of them open that folder once
 * and pass its descriptor with a bare name, plus the full path for the error text.
 */
#include "failure_of.h"
#include "platform/failure_description.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/system_error.h"
#include "temporary_directory.h"

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;

using test::failureOf;

// A folder is listed in no fixed order, so names are sorted before they are compared. The
// parameter is a copy, and the caller's list stays as it was.
std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FileSystem, EachOperationsFailureSaysItsOwnVerbWhateverWordsThePathHolds) {
    test::TemporaryDirectory directory;
    // Every part of these paths is a word that an operation could be named by.
    const fs::path folder = directory / "home" / "use" / "removed-apps" / "exchange write";
    fs::create_directories(folder);
    const fs::path link = folder / "copy of read";
    // The target does not exist, and need not: the open must be refused at the link itself.
    fs::create_symlink("target", link);
    const FileDescriptor parent = openFolder(folder);
    int pipe[2] = {-1, -1};
    // O_NONBLOCK makes a read of the empty pipe fail with EAGAIN instead of waiting. The writing
    // end has to stay open as well, since without a writer the read would report the end of the
    // stream and not an error.
    ASSERT_EQ(::pipe2(pipe, O_NONBLOCK | O_CLOEXEC), 0);
    const FileDescriptor reading(pipe[0]);
    const FileDescriptor writing(pipe[1]);
    // On Linux a write to /dev/full fails with ENOSPC, which gives a full disk without filling
    // one. The path passed to writeAll is there for the message; no such file is created.
    const FileDescriptor full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(full.valid());
    const fs::path other = directory / "home" / "use" / "move";
    const auto code = [](int error) {
        return std::error_code(error, std::generic_category());
    };

    struct Case {
        const char* name;
        std::function<void()> call;
        std::string sentence;
        std::string detail; // a part of it: the operation's name and errno's
    };
    // The first three rows make a real call fail; the rest throw a FileError by hand and so check
    // wording alone. Sync and truncate show why the detail is checked too: both say "Cannot write"
    // in the sentence, and the detail alone tells them apart. Exchange and move take two paths,
    // joined by "with" and "to" in the sentence, and the exchange row expects "->" between them in
    // the detail.
    const Case cases[] = {
        {"a write on a full disk", [&] { writeAll(full.get(), "bytes", folder / "notes"); },
         "Cannot write " + (folder / "notes").string() + ": the disk is full.",
         "write " + (folder / "notes").string() + ": No space left on device (errno 28, ENOSPC)"},
        {"an open that meets a link",
         [&] { openAt(parent.get(), "copy of read", FileKind::file, link); },
         "Cannot open " + link.string() + ": it is a symbolic link.", "open " + link.string()},
        {"a read that would block",
         [&] {
             char byte = 0;
             readAll(reading.get(), &byte, 1, folder / "pipe");
         },
         "Cannot read " + (folder / "pipe").string() + ": it is temporarily unavailable.",
         "EAGAIN"},
        {"a sync that is refused",
         [&] { throw FileError(FileOperation::sync, folder, code(EACCES)); },
         "Cannot write " + folder.string() + ": permission denied.", "sync " + folder.string()},
        {"a lock that is refused",
         [&] { throw FileError(FileOperation::lock, folder, code(EACCES)); },
         "Cannot lock " + folder.string() + ": permission denied.", "EACCES"},
        {"a truncation on a full disk",
         [&] { throw FileError(FileOperation::truncate, folder, code(ENOSPC)); },
         "Cannot write " + folder.string() + ": the disk is full.", "truncate " + folder.string()},
        {"an exchange that is refused",
         [&] { throw FileError(FileOperation::exchange, folder, other, code(EACCES)); },
         "Cannot exchange " + folder.string() + " with " + other.string() + ": permission denied.",
         "exchange " + folder.string() + " -> " + other.string()},
        {"a move on a full disk",
         [&] { throw FileError(FileOperation::move, other, folder, code(ENOSPC)); },
         "Cannot move " + other.string() + " to " + folder.string() + ": the disk is full.",
         "ENOSPC"},
        {"a removal that meets a link",
         [&] { throw FileError(FileOperation::remove, link, code(ELOOP)); },
         "Cannot remove " + link.string() + ": it is a symbolic link.", "ELOOP"},
        {"a folder that cannot be created",
         [&] { throw FileError(FileOperation::createFolder, folder, code(EAGAIN)); },
         "Cannot create the folder " + folder.string() + ": it is temporarily unavailable.",
         "create folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FailureDescription description = failureOf(c.call);
        EXPECT_EQ(description.sentence, c.sentence);
        EXPECT_NE(description.detail.find(c.detail), std::string::npos) << description.detail;
    }
}

namespace {

// How an operation is said: its name in the detail and its verb in the sentence.
struct Said {
    std::string_view name;
    std::string_view verb;
};

// Every operation by its number, and nothing past the last: the switch names each one, so
// that an operation added without its row here does not compile.
std::optional<Said> saidOf(int number) {
    // There is no default label, because with one the compiler could no longer point out an
    // operation that has no case. A number that belongs to no operation matches nothing and
    // reaches the empty result below.
    switch (static_cast<FileOperation>(number)) {
    case FileOperation::open:
        return Said{"open", "open"};
    case FileOperation::create:
        return Said{"create", "create"};
    case FileOperation::createFolder:
        return Said{"create folder", "create the folder"};
    case FileOperation::read:
        return Said{"read", "read"};
    case FileOperation::readFolder:
        return Said{"read folder", "read the folder"};
    case FileOperation::readStatus:
        // Name and verb differ here on purpose of the wording: for the user a failed stat is a
        // failed read, while the log keeps the call apart.
        return Said{"stat", "read"};
    case FileOperation::write:
        return Said{"write", "write"};
    case FileOperation::sync:
        return Said{"sync", "write"};
    case FileOperation::lock:
        return Said{"lock", "lock"};
    case FileOperation::truncate:
        return Said{"truncate", "write"};
    case FileOperation::setPermissions:
        return Said{"set permissions", "set the permissions of"};
    case FileOperation::copy:
        return Said{"copy", "copy"};
    case FileOperation::move:
        return Said{"move", "move"};
    case FileOperation::exchange:
        return Said{"exchange", "exchange"};
    case FileOperation::remove:
        return Said{"remove", "remove"};
    }
    return std::nullopt;
}

} // namespace

TEST(FileSystem, EveryOperationHasItsOwnNameAndItsVerb) {
    // The condition asks saidOf anew for each number and stops at the first empty answer. This
    // relies on the operations being numbered from 0 without gaps; a gap would end the test early
    // and leave the rest unchecked.
    for (int i = 0; const std::optional<Said> said = saidOf(i); ++i) {
        const auto operation = static_cast<FileOperation>(i);
        SCOPED_TRACE(said->name);
        EXPECT_EQ(nameOf(operation), said->name);
        EXPECT_EQ(verbOf(operation), said->verb);
        // Comparing with the smaller numbers covers each pair once. Verbs are left out because
        // several operations share one, such as "write" for write, sync and truncate.
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(nameOf(operation), nameOf(static_cast<FileOperation>(j)));
        }
        // The error is built by hand with a fixed code, so that the verb is the one part of the
        // sentence that changes from round to round.
        const FileError error(operation, "/x", std::make_error_code(std::errc::io_error));
        EXPECT_EQ(error.operation(), operation);
        EXPECT_EQ(error.path1(), "/x");
        EXPECT_EQ(std::string(error.what()), "Cannot " + std::string(said->verb) +
                                                 " /x: the disk reported an input/output error.");
    }
}

TEST(FileSystem, OpensOnlyWhatWasAskedForNeverThroughALinkAndNeverWaitingForAPipe) {
    test::TemporaryDirectory directory;
    test::writeFile(directory / "file", "text");
    fs::create_directory(directory / "folder");
    fs::create_symlink("file", directory / "link");
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. If openAt waited, the test would hang instead of failing.
    ASSERT_EQ(::mkfifo((directory / "pipe").c_str(), 0600), 0);
    const FileDescriptor parent = openFolder(directory.path());

    struct Case {
        const char* name;
        FileKind kind;
        // A default error_code holds 0 and counts as false, which is how a row says that the open
        // should succeed.
        std::error_code refusal; // none: it opens
    };
    const auto errc = [](std::errc error) {
        return std::make_error_code(error);
    };
    // The same names are tried as different kinds: "file" opens as a file or as either kind, but
    // as a folder it fails with ENOTDIR. The link points to a file that exists, so its refusal
    // comes from the link and not from its target.
    const Case cases[] = {
        {"file", FileKind::file, {}},
        {"file", FileKind::folder, errc(std::errc::not_a_directory)},
        {"file", FileKind::fileOrFolder, {}},
        {"folder", FileKind::file, errc(std::errc::is_a_directory)},
        {"folder", FileKind::folder, {}},
        {"folder", FileKind::fileOrFolder, {}},
        {"link", FileKind::file, errc(std::errc::too_many_symbolic_link_levels)},
        {"link", FileKind::fileOrFolder, errc(std::errc::too_many_symbolic_link_levels)},
        {"pipe", FileKind::file, specialFileError()},
        {"pipe", FileKind::fileOrFolder, specialFileError()},
        {"missing", FileKind::file, errc(std::errc::no_such_file_or_directory)},
    };
    for (const Case& c : cases) {
        // Names repeat in the table, so the number of the kind is added to tell the rows apart.
        SCOPED_TRACE(std::string(c.name) + " as " + std::to_string(static_cast<int>(c.kind)));
        try {
            struct stat status {};
            const FileDescriptor fd =
                openAt(parent.get(), c.name, c.kind, directory / c.name, &status);
            EXPECT_FALSE(c.refusal) << "it opened";
            // The status that openAt filled in must belong to the file that the name leads to,
            // looked up a second time.
            EXPECT_TRUE(sameFile(status, statusAt(parent.get(), c.name, directory / c.name)));
        } catch (const FileError& error) {
            // A row that should have opened has an empty refusal, so an unexpected error fails
            // here as well.
            EXPECT_EQ(error.code(), c.refusal);
            EXPECT_EQ(error.operation(), FileOperation::open);
            EXPECT_EQ(error.path1(), directory / c.name);
        }
    }
    EXPECT_EQ(std::string(FileError(FileOperation::open, "p", specialFileError()).what()),
              "Cannot open p: it is a device, pipe or socket.");
    // By path, a link at the last part is followed only when the caller says so.
    EXPECT_THROW(openFile(directory / "link"), FileError);
    // The same path was refused a line earlier, so the argument alone makes the difference.
    EXPECT_TRUE(openFile(directory / "link", LastLink::follow).valid());
    EXPECT_THROW(openFolder(directory / "file"), FileError);
}

TEST(FileSystem, ListsTheWholeFolderEveryTimeThroughOneDescriptor) {
    test::TemporaryDirectory directory;
    for (const char* name : {"a", "b", "c"}) {
        test::writeFile(directory / name, name);
    }
    fs::create_directory(directory / "d");
    const FileDescriptor folder = openFolder(directory.path());
    const std::vector<std::string> all = {"a", "b", "c", "d"};
    // The expected list has neither "." nor "..", so the listing has to leave them out, and the
    // subfolder "d" is listed like a file.
    EXPECT_EQ(sorted(namesIn(folder.get(), directory.path())), all);
    // The read position of a folder is kept with the open descriptor and not with the listing, so
    // a second listing that did not start over would find nothing.
    EXPECT_EQ(sorted(namesIn(folder.get(), directory.path())), all);
    // A name added between two listings shows in the second.
    test::writeFile(directory / "e", "e");
    EXPECT_EQ(namesIn(folder.get(), directory.path()).size(), 5u);
    // A descriptor that is no folder fails the listing instead of listing nothing.
    const FileDescriptor file = openFile(directory / "a");
    try {
        namesIn(file.get(), directory / "a");
        ADD_FAILURE() << "a file was listed";
    } catch (const FileError& error) {
        EXPECT_EQ(error.operation(), FileOperation::readFolder);
        // rfind with position 0 can match at the start alone, so this checks how the sentence
        // begins and leaves the reason after it open.
        EXPECT_EQ(std::string(error.what())
                      .rfind("Cannot read the folder " + (directory / "a").string(), 0),
                  0u);
    }
}

TEST(FileSystem, CreatesFilesAndFoldersOnlyWhereNothingIs) {
    test::TemporaryDirectory directory;
    // The link's target is missing on purpose: creating through the link would make "elsewhere"
    // appear, which the last check of this test would notice.
    fs::create_symlink("elsewhere", directory / "link");
    const FileDescriptor parent = openFolder(directory.path());
    const FileDescriptor file = createFileAt(parent.get(), "new", 0600, directory / "new");
    writeAll(file.get(), "text", directory / "new");
    EXPECT_EQ(test::readFile(directory / "new"), "text");
    const FileDescriptor folder = createFolderAt(parent.get(), "inner", directory / "inner");
    EXPECT_TRUE(S_ISDIR(statusOf(folder.get(), directory / "inner").st_mode));
    // The caller passes no mode for a folder; it must come out open to its owner alone.
    EXPECT_EQ(test::permissions(directory / "inner"), 0700u);
    // The three names stand for a file, a folder and a dangling link, and each must block the
    // creation of both kinds.
    for (const char* name : {"new", "inner", "link"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(createFileAt(parent.get(), name, 0600, directory / name), FileError);
        EXPECT_THROW(createFolderAt(parent.get(), name, directory / name), FileError);
    }
    EXPECT_FALSE(fs::exists(directory / "elsewhere"));
}

} // namespace tesmo
