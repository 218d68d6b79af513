#include "archive/archive.h"
#include "file_tree.h"
#include "platform/digest_record.h"
#include "platform/launcher_error.h"
#include "platform/sha256.h"
#include "platform/system_error.h"
#include "process.h"
#include "temporary_directory.h"
#include "zip_builder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace {

using test::TreeItem;
using test::ZipEntry;

const std::string root = "Lettrova Rell.app";

std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator());
    }
    return bytes;
}

std::string text(std::size_t size) {
    std::string bytes;
    for (std::size_t line = 0; bytes.size() < size; ++line) {
        bytes += "line " + std::to_string(line) + " of a compressible resource\n";
    }
    bytes.resize(size);
    return bytes;
}

// Extracts entries of the archive at folder/app.zip into folder/workspace, made if missing;
// returns the message and the detail of the failure, or two empty texts on success.
std::pair<std::string, std::string> extractEntries(const test::TemporaryDirectory& folder,
                                                   const std::vector<ArchiveEntry>& entries,
                                                   DigestRecord* record = nullptr) {
    std::filesystem::create_directory(folder / "workspace");
    try {
        Archive::extract(folder / "app.zip", entries, folder / "workspace", record);
        return {};
    } catch (const LauncherError& error) {
        return {error.message(), error.detail()};
    }
}

// Validates and extracts an archive made of entries into a fresh workspace; returns the
// message of the failure, or "" on success.
std::string extractInto(const test::TemporaryDirectory& folder,
                        const std::vector<ZipEntry>& entries, DigestRecord* record = nullptr) {
    test::writeFile(folder / "app.zip", test::buildZip(entries));
    return extractEntries(folder, Archive::validate(folder / "app.zip", root), record).first;
}

// Expects extraction to refuse each kind of mismatch between an entry holding content and
// its data.
void expectRefusedWhenDataDoesNotMatch(const std::string& content) {
    struct Case {
        const char* what;
        ZipEntry entry;
        std::string rule; // a part of the detail, after the entry's name
    };
    const auto entry = [&](std::uint16_t method, auto change) {
        ZipEntry made = ZipEntry::file(root + "/Contents/data", content, method);
        change(made);
        return made;
    };
    const std::string deflated = test::deflateRaw(content);
    const Case cases[] = {
        {"a wrong stored CRC-32", entry(0, [](ZipEntry& e) { e.crc32 = 1; }),
         "the entry says 0x00000001"},
        {"a wrong deflated CRC-32", entry(8, [](ZipEntry& e) { e.crc32 = 1; }),
         "the entry says 0x00000001"},
        {"a stored entry with sizes that differ",
         entry(0, [&](ZipEntry& e) { e.uncompressedSize = content.size() - 1; }),
         "a stored entry's sizes differ"},
        {"more deflated output than declared",
         entry(8, [&](ZipEntry& e) { e.uncompressedSize = content.size() - 1; }), "declared"},
        {"less deflated output than declared",
         entry(8, [&](ZipEntry& e) { e.uncompressedSize = content.size() + 1; }), "declared"},
        {"a deflate stream cut short",
         entry(8, [&](ZipEntry& e) { e.data = deflated.substr(0, deflated.size() - 10); }),
         "deflate stream"},
        {"data that is not a deflate stream",
         entry(8, [&](ZipEntry& e) { e.data = randomBytes(5'000, 7); }), "the data"},
        {"an empty deflated entry without a stream",
         entry(8,
               [&](ZipEntry& e) {
                   e.content = "";
                   e.data = "";
               }),
         "deflate stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TemporaryDirectory folder;
        const std::vector<ZipEntry> entries = {ZipEntry::folder(root + "/"),
                                               ZipEntry::folder(root + "/Contents/"), c.entry};
        test::writeFile(folder / "app.zip", test::buildZip(entries));
        const auto [message, detail] =
            extractEntries(folder, Archive::validate(folder / "app.zip", root));
        EXPECT_EQ(message, "Could not extract this app.");
        // The cause names the entry and the rule.
        EXPECT_EQ(detail.rfind("entry \"" + root + "/Contents/data\": ", 0), 0u) << detail;
        EXPECT_NE(detail.find(c.rule), std::string::npos) << detail;
    }
}

} // namespace

TEST(ArchiveExtraction, WritesStoredAndDeflatedEntriesWithTheirPermissions) {
    const std::string big = randomBytes(1'500'000, 1); // crosses the buffer sizes
    const std::string long_text = text(2'100'003);
    // Over the size that is inflated in one piece: it streams.
    const std::string huge_text = text(4'300'001);
    const std::vector<ZipEntry> entries = {
        ZipEntry::folder(root + "/"),
        ZipEntry::folder(root + "/Contents/"),
        ZipEntry::folder(root + "/Contents/MacOS/", 040700),
        ZipEntry::file(root + "/Contents/MacOS/Lettrova", "#!/bin/sh\necho hi\n", 8, 0100755),
        ZipEntry::file(root + "/Contents/Info.plist", text(4'000), 8, 0100644),
        ZipEntry::file(root + "/Contents/PkgInfo", "APPL????", 0, 0100600),
        ZipEntry::file(root + "/Contents/Resources/random.bin", big, 0, 0100644),
        ZipEntry::file(root + "/Contents/Resources/random.z", big, 8, 0100644),
        ZipEntry::file(root + "/Contents/Resources/long.txt", long_text, 8, 0100444),
        ZipEntry::file(root + "/Contents/Resources/huge.txt", huge_text, 8, 0100644),
        ZipEntry::file(root + "/Contents/Resources/empty", "", 0, 0100644),
        ZipEntry::file(root + "/Contents/Resources/empty.z", "", 8, 0100644),
        ZipEntry::file(root + "/Contents/Resources/setid", "x", 8, 0106755),
        ZipEntry::file(root + "/Contents/Resources/plain", "no modes", 8, 0),
        ZipEntry::folder(root + "/Contents/Plain/", 0),
        ZipEntry::folder(root + "/Contents/Sticky/", 041777),
        // A read-only folder gets its contents before its mode.
        ZipEntry::folder(root + "/Contents/Locked/", 040555),
        ZipEntry::file(root + "/Contents/Locked/inside", "kept", 8, 0100644),
        ZipEntry::file(root + "/Contents/Locked/Deeper/file", "deep", 8, 0100644),
        ZipEntry::file(root + "/Contents/Caf\xC3\xA9", "composed", 0, 0100644),
    };
    test::TemporaryDirectory folder;
    DigestRecord record;
    ASSERT_EQ(extractInto(folder, entries, &record), "");

    const std::map<std::string, TreeItem> expected = {
        {root, {'d', 0755, ""}},
        {root + "/Contents", {'d', 0755, ""}},
        {root + "/Contents/MacOS", {'d', 0700, ""}},
        {root + "/Contents/MacOS/Lettrova", {'f', 0755, "#!/bin/sh\necho hi\n"}},
        {root + "/Contents/Info.plist", {'f', 0644, text(4'000)}},
        {root + "/Contents/PkgInfo", {'f', 0600, "APPL????"}},
        {root + "/Contents/Resources", {'d', 0755, ""}},
        {root + "/Contents/Resources/random.bin", {'f', 0644, big}},
        {root + "/Contents/Resources/random.z", {'f', 0644, big}},
        {root + "/Contents/Resources/long.txt", {'f', 0444, long_text}},
        {root + "/Contents/Resources/huge.txt", {'f', 0644, huge_text}},
        {root + "/Contents/Resources/empty", {'f', 0644, ""}},
        {root + "/Contents/Resources/empty.z", {'f', 0644, ""}},
        {root + "/Contents/Resources/setid", {'f', 0755, "x"}},
        {root + "/Contents/Resources/plain", {'f', 0644, "no modes"}},
        {root + "/Contents/Plain", {'d', 0755, ""}},
        {root + "/Contents/Sticky", {'d', 0777, ""}},
        {root + "/Contents/Locked", {'d', 0555, ""}},
        {root + "/Contents/Locked/inside", {'f', 0644, "kept"}},
        {root + "/Contents/Locked/Deeper", {'d', 0755, ""}},
        {root + "/Contents/Locked/Deeper/file", {'f', 0644, "deep"}},
        {root + "/Contents/Caf\xC3\xA9", {'f', 0644, "composed"}},
    };
    const std::map<std::string, TreeItem> actual = test::readTree(folder / "workspace");
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [path, item] : expected) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(actual.contains(path));
        EXPECT_EQ(actual.at(path), item);
        // Every file written is noted with the digest of what it holds.
        if (item.type == 'f') {
            const std::filesystem::path file = folder / "workspace" / path;
            struct stat status {};
            ASSERT_EQ(::lstat(file.c_str(), &status), 0);
            EXPECT_EQ(record.find(status), sha256File(file));
        }
    }
    EXPECT_EQ(record.size(), 14u);
}

TEST(ArchiveExtraction, CreatesFoldersThatHaveNoEntryAndWritesNamesInComposedForm) {
    // No folder entries at all, entries out of order, and a decomposed name.
    const std::vector<ZipEntry> entries = {
        ZipEntry::file(root + "/Contents/Resources/b", "b", 8, 0100644),
        ZipEntry::file(root + "/Contents/Cafe\xCC\x81", "decomposed", 8, 0100644),
        ZipEntry::folder(root + "/Contents/Resources/", 040750),
    };
    test::TemporaryDirectory folder;
    ::umask(077); // the extracted modes do not depend on the creator's mask
    const std::string result = extractInto(folder, entries);
    ::umask(022);
    ASSERT_EQ(result, "");
    const std::map<std::string, TreeItem> expected = {
        {root, {'d', 0755, ""}},
        {root + "/Contents", {'d', 0755, ""}},
        {root + "/Contents/Resources", {'d', 0750, ""}},
        {root + "/Contents/Resources/b", {'f', 0644, "b"}},
        {root + "/Contents/Caf\xC3\xA9", {'f', 0644, "decomposed"}},
    };
    EXPECT_EQ(test::readTree(folder / "workspace"), expected);
}

TEST(ArchiveExtraction, RefusesDataThatDoesNotMatchItsEntry) {
    // Small entries are inflated in one piece, large ones stream: both are held to the entry.
    for (const std::size_t size : {std::size_t{100'000}, std::size_t{4'300'000}}) {
        SCOPED_TRACE(size);
        expectRefusedWhenDataDoesNotMatch(text(size));
    }
}

TEST(ArchiveExtraction, StopsAtABadFileAmongManyWhereverItLies) {
    for (const std::size_t bad : {std::size_t{0}, std::size_t{150}, std::size_t{299}}) {
        SCOPED_TRACE(bad);
        std::vector<ZipEntry> entries{ZipEntry::folder(root + "/")};
        for (std::size_t i = 0; i < 300; ++i) {
            entries.push_back(
                ZipEntry::file(root + "/d" + std::to_string(i % 7) + "/f" + std::to_string(i),
                               text(1'000 + i * 50)));
        }
        entries[1 + bad].crc32 = 0;
        test::TemporaryDirectory folder;
        EXPECT_EQ(extractInto(folder, entries), "Could not extract this app.");
    }
}

TEST(ArchiveExtraction, RefusesPathsItCannotWriteFaithfullyBeforeWritingAnything) {
    // Validation refuses these already; extraction holds to the same rules on its own.
    const auto entry = [](const std::string& name, std::uint32_t mode, std::uint64_t size = 0) {
        ArchiveEntry made;
        made.name = root + name;
        made.mode = mode;
        made.uncompressedSize = size;
        return made;
    };
    struct Case {
        const char* what;
        std::vector<ArchiveEntry> entries;
    };
    const Case cases[] = {
        {"a file, then a folder of that name", {entry("/x", 0100644), entry("/x/", 040755)}},
        {"a folder, then a file of that name", {entry("/x/", 040755), entry("/x", 0100644)}},
        {"a file, then something inside it", {entry("/x", 0100644), entry("/x/y", 0100644)}},
        {"something inside, then the file", {entry("/x/y", 0100644), entry("/x", 0100644)}},
        {"the root as a file with contents", {entry("", 0100644), entry("/y", 0100644)}},
        {"one folder twice, once typed without a slash",
         {entry("/x/", 040755), entry("/x", 040755)}},
        {"a folder entry with data", {entry("/x/", 040755, 4)}},
        {"a folder name typed as a regular file", {entry("/x/", 0100644)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TemporaryDirectory folder;
        test::writeFile(folder / "app.zip", "");
        const auto [message, detail] = extractEntries(folder, c.entries);
        EXPECT_EQ(message, "Could not extract this app.");
        EXPECT_EQ(detail.rfind("entry \"" + root, 0), 0u) << detail;
        EXPECT_TRUE(std::filesystem::is_empty(folder / "workspace"));
    }
}

TEST(ArchiveExtraction, NeverFollowsOrReplacesWhatIsAlreadyInTheWorkspace) {
    const std::vector<ZipEntry> entries = {ZipEntry::folder(root + "/"),
                                           ZipEntry::file(root + "/file", "new")};
    struct Case {
        const char* what;
        void (*prepare)(const test::TemporaryDirectory&);
    };
    const Case cases[] = {
        {"a link named like the root",
         [](const test::TemporaryDirectory& folder) {
             std::filesystem::create_directory(folder / "elsewhere");
             std::filesystem::create_directory_symlink(folder / "elsewhere",
                                                       folder / "workspace" / root);
         }},
        {"a file named like the root",
         [](const test::TemporaryDirectory& folder) {
             test::writeFile(folder / "workspace" / root, "old");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TemporaryDirectory folder;
        std::filesystem::create_directory(folder / "workspace");
        c.prepare(folder);
        test::writeFile(folder / "app.zip", test::buildZip(entries));
        const auto [message, detail] =
            extractEntries(folder, Archive::validate(folder / "app.zip", root));
        EXPECT_EQ(message, "Could not extract this app.");
        EXPECT_EQ(detail,
                  "entry \"" + root + "\": creating the folder: File exists (errno 17, EEXIST)");
        EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere" / "file"));
    }
    test::TemporaryDirectory folder;
    std::filesystem::create_directory(folder / "real");
    std::filesystem::create_directory_symlink(folder / "real", folder / "workspace");
    test::writeFile(folder / "app.zip", test::buildZip(entries));
    const auto accepted = Archive::validate(folder / "app.zip", root);
    // A workspace that is not a folder is the caller's fault, not the archive's.
    EXPECT_THROW(Archive::extract(folder / "app.zip", accepted, folder / "workspace"), FileError);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "real"));
}

TEST(ArchiveExtraction, ReportsAnArchiveThatChangedSinceValidationAsAFailure) {
    test::TemporaryDirectory folder;
    const std::vector<ZipEntry> entries = {ZipEntry::file(root + "/a", text(10'000))};
    test::writeFile(folder / "app.zip", test::buildZip(entries));
    const auto accepted = Archive::validate(folder / "app.zip", root);
    std::filesystem::resize_file(folder / "app.zip", 40);
    std::filesystem::create_directory(folder / "workspace");
    try {
        Archive::extract(folder / "app.zip", accepted, folder / "workspace");
        ADD_FAILURE() << "extracted a truncated archive";
    } catch (const LauncherError& error) {
        EXPECT_EQ(error.message(), "Could not extract this app.");
        EXPECT_EQ(error.detail(), "entry \"" + root +
                                      "/a\": the archive ends before its data does: it changed "
                                      "since it was validated");
    }
    std::filesystem::remove(folder / "app.zip");
    EXPECT_THROW(Archive::extract(folder / "app.zip", accepted, folder / "other"), FileError);
}

TEST(ArchiveExtraction, AFailedWriteIsTheSystemsFailureNotTheArchives) {
    // Past the file size limit a write fails with EFBIG rather than a signal.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = 65'536;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    test::TemporaryDirectory folder;
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 8; ++i) {
        entries.push_back(ZipEntry::file(root + "/small" + std::to_string(i), text(1'000)));
    }
    entries.push_back(ZipEntry::file(root + "/Contents/large", text(200'000)));
    test::writeFile(folder / "app.zip", test::buildZip(entries));
    const auto accepted = Archive::validate(folder / "app.zip", root);
    std::filesystem::create_directory(folder / "workspace");
    try {
        Archive::extract(folder / "app.zip", accepted, folder / "workspace");
        ADD_FAILURE() << "wrote past the file size limit";
    } catch (const FileError& error) {
        EXPECT_EQ(error.operation(), FileOperation::write);
        EXPECT_STREQ(error.what(),
                     ("Cannot write " + root + "/Contents/large: the file is too large.").c_str());
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
}

TEST(ArchiveExtraction, ExtractsArchivesOfTheStandardToolsLikeTheirSource) {
    test::TemporaryDirectory folder;
    const std::filesystem::path source = folder / "source";
    const std::filesystem::path bundle = source / root;
    std::filesystem::create_directories(bundle / "Contents" / "MacOS");
    std::filesystem::create_directories(bundle / "Contents" / "Resources" / "Empty");
    std::filesystem::create_directories(bundle / "Contents" / "Read Only");
    test::writeFile(bundle / "Contents" / "Info.plist", text(20'000));
    test::writeFile(bundle / "Contents" / "MacOS" / "Lettrova", randomBytes(300'000, 3));
    test::writeFile(bundle / "Contents" / "Resources" / "tiny", "t");
    test::writeFile(bundle / "Contents" / "Resources" / "empty", "");
    test::writeFile(bundle / "Contents" / "Resources" / "r\xC3\xA9sum\xC3\xA9.txt", text(100));
    test::writeFile(bundle / "Contents" / "Read Only" / "inside", "kept");
    std::filesystem::permissions(bundle / "Contents" / "MacOS" / "Lettrova",
                                 std::filesystem::perms(0750));
    std::filesystem::permissions(bundle / "Contents" / "Resources" / "tiny",
                                 std::filesystem::perms(0400));
    std::filesystem::permissions(bundle / "Contents" / "Read Only", std::filesystem::perms(0555));
    const auto expected = test::readTree(source);

    // Python's zipfile, writing to a file or, through a pipe, to a stream it cannot seek in.
    const std::string python = R"(
import os, sys, zipfile
out = sys.stdout.buffer if sys.argv[1] == "-" else sys.argv[1]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
    for folder, folders, files in os.walk(sys.argv[2]):
        archive.write(folder)
        for name in files:
            archive.write(os.path.join(folder, name))
)";
    // Each writer runs in the source folder with the archive as $1 and the bundle as $2.
    struct Tool {
        const char* name;
        std::string script;
    };
    const Tool tools[] = {
        {"zip", R"(zip -qr "$1" "$2")"},
        {"zip to a pipe", R"(zip -qr - "$2" | cat >"$1")"},
        {"bsdtar", R"(bsdtar --format zip -cf "$1" "$2")"},
        {"bsdtar stored", R"(bsdtar --format zip --options zip:compression=store -cf "$1" "$2")"},
        {"7z", R"(7z a -tzip -bd -bso0 "$1" "$2")"},
        {"python", R"(python3 -c "$3" "$1" "$2")"},
        {"python to a pipe", R"(python3 -c "$3" - "$2" | cat >"$1")"},
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        const std::filesystem::path archive = folder / (std::string(tool.name) + ".zip");
        const test::ProcessResult made =
            test::runProcess({"sh", "-c", "cd \"$0\" && " + tool.script, source.string(),
                              archive.string(), root, python});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        const std::filesystem::path workspace = folder / (std::string(tool.name) + " out");
        std::filesystem::create_directory(workspace);
        const auto accepted = Archive::validate(archive, root);
        Archive::extract(archive, accepted, workspace);
        EXPECT_EQ(test::readTree(workspace), expected);
    }
}

} // namespace tesmo
