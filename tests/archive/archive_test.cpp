/*
 * Builds small ZIP archives in memory, mostly a good bundle with one thing changed, and checks
 * what Archive::validate returns or which message and detail its LauncherError carries. The fields
 * of ZipEntry and ZipEnd let buildZip write headers that contradict each other; other changes are
 * patched into the finished bytes. outcomeOf and refusalOf write the bytes to a temporary file and
 * turn the exception into text, so the case tables compare strings, with an empty one for
 * acceptance. Several helpers count back from the end of the bytes and therefore hold only for
 * archives without an archive comment.
 */
#include "archive/archive.h"
#include "platform/launcher_error.h"
#include "temporary_directory.h"
#include "zip_builder.h"

#include <dirent.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tesmo {

namespace {

using test::ZipEnd;
using test::ZipEntry;

const std::string root = "Lettrova Rell.app";

// The tests address these entries by position, so the order must stay: 2 is the deflated
// Info.plist, 3 the stored PkgInfo of 8 bytes. Entry 3 is also the last one, so its data ends
// where the central directory begins.
std::vector<ZipEntry> smallBundle() {
    return {
        ZipEntry::folder(root + "/"),
        ZipEntry::folder(root + "/Contents/"),
        ZipEntry::file(root + "/Contents/Info.plist", "<plist>a small property list</plist>"),
        ZipEntry::file(root + "/Contents/PkgInfo", "APPL????", 0),
    };
}

// The message validation ends with, or "" when it accepts the archive.
std::string outcome(const std::filesystem::path& path) {
    try {
        // Only a LauncherError becomes text. A filesystem error passes through and fails the
        // calling test instead of looking like a refusal.
        Archive::validate(path, root);
        return "";
    } catch (const LauncherError& error) {
        return error.message();
    }
}

// The message and the detail of validation's refusal, or two empty texts.
std::pair<std::string, std::string> refusalOf(const std::string& bytes) {
    test::TemporaryDirectory folder;
    test::writeFile(folder / "app.zip", bytes);
    try {
        Archive::validate(folder / "app.zip", root);
        return {};
    } catch (const LauncherError& error) {
        return {error.message(), error.detail()};
    }
}

std::string outcomeOf(const std::string& bytes) {
    test::TemporaryDirectory folder;
    test::writeFile(folder / "app.zip", bytes);
    return outcome(folder / "app.zip");
}

// The end record's 32-bit field at offset field, for archives without a comment.
std::uint32_t endField(const std::string& bytes, std::size_t field) {
    std::uint32_t value = 0;
    // ZIP numbers are little-endian, so the bytes are read from the highest, i = 3, down to 0. The
    // end record is 22 bytes long without a comment, which gives its start. The tests use field
    // 12, the directory's size, and field 16, its offset.
    for (std::size_t i = 4; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[bytes.size() - 22 + field + i]);
    }
    return value;
}

std::string withEndField(std::string bytes, std::size_t field, std::uint32_t value) {
    std::string encoded;
    test::put32(encoded, value);
    // Works on its own copy of the bytes, so calls can be nested to change two fields while the
    // caller's archive stays as it was.
    bytes.replace(bytes.size() - 22 + field, 4, encoded);
    return bytes;
}

void patch16(std::string& bytes, std::size_t offset, std::uint32_t value) {
    std::string encoded;
    test::put16(encoded, value);
    bytes.replace(offset, 2, encoded);
}

void patch32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    std::string encoded;
    test::put32(encoded, value);
    // Overwrites four bytes with four, so nothing after them moves and offsets worked out earlier
    // stay valid.
    bytes.replace(offset, 4, encoded);
}

// Sets the data-descriptor flag on a file entry and writes a descriptor after its data, with
// or without the descriptor's signature.
void withDescriptor(ZipEntry& entry, bool signature) {
    const std::string data = entry.method == 8 ? test::deflateRaw(entry.content) : entry.content;
    std::string descriptor;
    if (signature) {
        // The signature is optional in the ZIP format, so a descriptor is 12 bytes long without it
        // and 16 with it; validation has to recognise both.
        test::put32(descriptor, 0x08074b50);
    }
    test::put32(descriptor, test::crc32Of(entry.content));
    test::put32(descriptor, static_cast<std::uint32_t>(data.size()));
    test::put32(descriptor, static_cast<std::uint32_t>(entry.content.size()));
    entry.flags = 8;
    entry.data = data + descriptor;
    // entry.data now holds the descriptor too, so the size is set to that of the file data alone.
    // Otherwise the headers would count the descriptor as compressed data.
    entry.compressedSize = static_cast<std::uint32_t>(data.size());
}

// The count includes ".", ".." and the descriptor opendir itself holds. These are the same in each
// call, so only the difference between two counts means anything.
std::size_t openDescriptors() {
    std::size_t count = 0;
    DIR* folder = ::opendir("/proc/self/fd");
    while (::readdir(folder) != nullptr) {
        ++count;
    }
    ::closedir(folder);
    return count;
}

} // namespace

TEST(ArchiveValidation, AcceptsAConsistentArchiveAndReturnsWhatExtractionNeeds) {
    std::vector<ZipEntry> entries = smallBundle();
    entries[2].localExtra = std::string(9, 'x'); // the data starts after the local extra
    // Seven bytes here against nine in the local extra: the data offset comes out right only if it
    // is worked out from the local header's lengths and not from the central ones.
    entries[2].centralExtra = "central";
    entries[3].mode = 0100600;
    const std::string bytes = test::buildZip(entries);
    test::TemporaryDirectory folder;
    test::writeFile(folder / "app.zip", bytes);

    const std::vector<ArchiveEntry> accepted = Archive::validate(folder / "app.zip", root);
    ASSERT_EQ(accepted.size(), 4u);
    EXPECT_EQ(accepted[0].name, root + "/");
    EXPECT_EQ(accepted[0].mode, 040755u);
    const ArchiveEntry& plist = accepted[2];
    const std::string deflated = test::deflateRaw(entries[2].content);
    EXPECT_EQ(plist.name, root + "/Contents/Info.plist");
    EXPECT_EQ(plist.method, 8);
    EXPECT_EQ(plist.compressedSize, deflated.size());
    EXPECT_EQ(plist.uncompressedSize, entries[2].content.size());
    EXPECT_EQ(plist.crc32, test::crc32Of(entries[2].content));
    EXPECT_EQ(bytes.substr(plist.localHeaderOffset, 4), "PK\x03\x04");
    // A local header has 30 fixed bytes, followed by the name and the 9 bytes of local extra, and
    // then the data.
    EXPECT_EQ(plist.dataOffset, plist.localHeaderOffset + 30 + plist.name.size() + 9);
    EXPECT_EQ(bytes.substr(plist.dataOffset, deflated.size()), deflated);
    EXPECT_EQ(accepted[3].method, 0);
    EXPECT_EQ(accepted[3].mode, 0100600u);
}

TEST(ArchiveValidation, RefusesEachMalformedStructureWithItsMessage) {
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        std::string message;
    };
    const auto with = [](std::function<void(std::vector<ZipEntry>&, ZipEnd&)> change) {
        // The change is captured by value because the archive is built later, when the case runs
        // and the argument of with is gone. Each run starts from a fresh bundle, so cases cannot
        // influence each other.
        return [change] {
            std::vector<ZipEntry> entries = smallBundle();
            ZipEnd end;
            change(entries, end);
            return test::buildZip(entries, end);
        };
    };
    const auto bundle = [] {
        return test::buildZip(smallBundle());
    };
    // The message is that of the first check that fails, so a case must be consistent in whatever
    // is checked earlier. An empty message means that the archive is accepted; such cases mark the
    // allowed side of a rule next to the refused one.
    const Case cases[] = {
        {"21 bytes", [] { return std::string(21, '\0'); }, "Truncated app archive."},
        {"an empty end record", [] { return test::buildZip({}); },
         "Unsupported or excessive ZIP directory."},
        {"no end record", [] { return std::string(100, 'x'); }, "Invalid ZIP directory."},
        {"a comment", with([](auto&, ZipEnd& end) { end.comment = "release 4.2"; }), ""},
        {"a byte after the comment",
         [] {
             ZipEnd end;
             end.comment = "release 4.2";
             return test::buildZip(smallBundle(), end) + "!";
         },
         "Invalid ZIP directory."},
        {"a byte after the end record", [bundle] { return bundle() + "!"; },
         "Invalid ZIP directory."},
        {"a comment length past the end", with([](auto&, ZipEnd& end) {
             end.comment = "abc";
             end.commentLength = 4;
         }),
         "Invalid ZIP directory."},
        {"end record 65,558 bytes from the end", with([](auto&, ZipEnd& end) {
             // The longest comment a 16-bit length can declare, so the search for the end record
             // has to reach back over all of it.
             end.comment = std::string(65'535, 'c');
             end.commentLength = 65'535;
         }),
         ""},
        {"a disk number", with([](auto&, ZipEnd& end) { end.disk = 1; }),
         "Unsupported or excessive ZIP directory."},
        {"a directory disk", with([](auto&, ZipEnd& end) { end.directoryDisk = 1; }),
         "Unsupported or excessive ZIP directory."},
        {"the 64-bit marker as count", with([](auto&, ZipEnd& end) { end.total = 0xFFFF; }),
         "Unsupported or excessive ZIP directory."},
        {"record counts that disagree", with([](auto&, ZipEnd& end) { end.recordsOnDisk = 3; }),
         "Unsupported or excessive ZIP directory."},
        {"a directory above 16 MiB",
         with([](auto&, ZipEnd& end) { end.directorySize = 16'777'217; }),
         "Unsupported or excessive ZIP directory."},
        {"the 64-bit marker as directory size",
         with([](auto&, ZipEnd& end) { end.directorySize = 0xFFFFFFFF; }),
         "Unsupported or excessive ZIP directory."},
        {"a directory reaching into the end record",
         with([](auto&, ZipEnd& end) { end.directoryOffset = 1'000; }),
         "Unsupported or excessive ZIP directory."},
        {"the 64-bit marker as directory offset",
         with([](auto&, ZipEnd& end) { end.directoryOffset = 0xFFFFFFFF; }),
         "Unsupported or excessive ZIP directory."},
        {"more records declared than the directory holds",
         with([](auto&, ZipEnd& end) { end.total = 5; }), "Invalid ZIP entry."},
        {"a directory too short for one record",
         [bundle] {
             const std::string bytes = bundle();
             // A central record has 46 fixed bytes, so 45 cannot hold one. The offset moves along
             // to keep the directory ending at the end record; otherwise the check of its position
             // would refuse the archive first.
             return withEndField(withEndField(bytes, 12, 45), 16,
                                 endField(bytes, 16) + endField(bytes, 12) - 45);
         },
         "Invalid ZIP entry."},
        {"a directory that starts one byte late",
         [bundle] {
             const std::string bytes = bundle();
             // One more on the offset and one less on the size keep the end in place, so only the
             // missing record signature at the new start is wrong.
             return withEndField(withEndField(bytes, 16, endField(bytes, 16) + 1), 12,
                                 endField(bytes, 12) - 1);
         },
         "Invalid ZIP entry."},
        {"a last record running past the directory",
         [bundle] {
             // The last record's comment length says 1, and no comment follows.
             std::string bytes = bundle();
             const std::string last = smallBundle().back().name;
             // Going back over the end record, the name and the 46 fixed bytes reaches the start
             // of the last central record, which has no extra field or comment. Its comment length
             // is at offset 32.
             patch16(bytes, bytes.size() - 22 - last.size() - 46 + 32, 1);
             return bytes;
         },
         "Unsafe or duplicate ZIP path."},
        {"an encrypted entry", with([](auto& entries, ZipEnd&) { entries[2].flags = 1; }),
         "Unsafe or duplicate ZIP path."},
        {"method 12", with([](auto& entries, ZipEnd&) { entries[2].method = 12; }),
         "Unsafe or duplicate ZIP path."},
        {"method 9", with([](auto& entries, ZipEnd&) { entries[3].method = 9; }),
         "Unsafe or duplicate ZIP path."},
        {"a disk start", with([](auto& entries, ZipEnd&) { entries[2].diskStart = 1; }),
         "Unsafe or duplicate ZIP path."},
        {"a name that is not UTF-8",
         with([](auto& entries, ZipEnd&) { entries[3].name = root + "/Contents/\xC3\x28"; }),
         "Unsafe or duplicate ZIP path."},
        {"an encoded surrogate",
         with([](auto& entries, ZipEnd&) { entries[3].name = root + "/\xED\xA0\x80"; }),
         "Unsafe or duplicate ZIP path."},
        {"an overlong slash",
         with([](auto& entries, ZipEnd&) { entries[3].name = root + "/a\xC0\xAF.."; }),
         "Unsafe or duplicate ZIP path."},
        {"a second top-level folder",
         with([](auto& entries, ZipEnd&) { entries[3].name = "Other.app/PkgInfo"; }),
         "Unsafe or duplicate ZIP path."},
        {"a duplicate name",
         with([](auto& entries, ZipEnd&) { entries[3].name = entries[2].name; }),
         "Unsafe or duplicate ZIP path."},
        {"a symbolic link", with([](auto& entries, ZipEnd&) { entries[3].mode = 0120777; }),
         "Links and special files are not supported in app archives."},
        {"a character device", with([](auto& entries, ZipEnd&) { entries[3].mode = 020644; }),
         "Links and special files are not supported in app archives."},
        {"a block device", with([](auto& entries, ZipEnd&) { entries[3].mode = 060644; }),
         "Links and special files are not supported in app archives."},
        {"a pipe", with([](auto& entries, ZipEnd&) { entries[3].mode = 010644; }),
         "Links and special files are not supported in app archives."},
        {"a socket", with([](auto& entries, ZipEnd&) { entries[3].mode = 0140644; }),
         "Links and special files are not supported in app archives."},
        {"no Unix modes", with([](auto& entries, ZipEnd&) {
             for (ZipEntry& entry : entries) {
                 entry.mode = 0;
             }
         }),
         ""},
        {"the 64-bit marker as uncompressed size",
         with([](auto& entries, ZipEnd&) { entries[3].uncompressedSize = 0xFFFFFFFF; }),
         "Expanded app exceeds its disk limit."},
        {"a local header that would end at the directory",
         [] {
             std::vector<ZipEntry> entries = smallBundle();
             // The archive is built once just to learn where its directory starts. Changing the
             // declared header offset does not move any bytes, so that number still holds for the
             // second build. A header has 30 fixed bytes and would end exactly at the directory
             // here.
             entries[3].localHeaderOffset = endField(test::buildZip(entries), 16) - 30;
             return test::buildZip(entries);
         },
         "Invalid local ZIP header."},
        {"a local header that ends one byte before the directory",
         [] {
             std::vector<ZipEntry> entries = smallBundle();
             // One byte earlier than the case above, the position is allowed, so the bytes there
             // are read as a header and refused for their content.
             entries[3].localHeaderOffset = endField(test::buildZip(entries), 16) - 31;
             return test::buildZip(entries);
         },
         "Inconsistent ZIP headers."},
        {"the 64-bit marker as local header offset",
         with([](auto& entries, ZipEnd&) { entries[3].localHeaderOffset = 0xFFFFFFFF; }),
         "Invalid local ZIP header."},
        {"a local header pointing into data",
         with([](auto& entries, ZipEnd&) { entries[3].localHeaderOffset = 5; }),
         "Inconsistent ZIP headers."},
        {"a wrong local signature",
         with([](auto& entries, ZipEnd&) { entries[2].localSignature = 0x08074b50; }),
         "Inconsistent ZIP headers."},
        {"a data descriptor flag only in the local header",
         with([](auto& entries, ZipEnd&) { entries[2].localFlags = 8; }),
         "Inconsistent ZIP headers."},
        {"a data descriptor flag only in the central header", with([](auto& entries, ZipEnd&) {
             entries[2].flags = 8;
             // Set explicitly so that the local header lacks the flag while the central one has
             // it.
             entries[2].localFlags = 0;
         }),
         "Inconsistent ZIP headers."},
        {"a data descriptor flag in both, with a descriptor",
         with([](auto& entries, ZipEnd&) { withDescriptor(entries[2], true); }), ""},
        {"a local method that differs",
         with([](auto& entries, ZipEnd&) { entries[2].localMethod = 0; }),
         "Inconsistent ZIP headers."},
        {"a local name length that differs",
         with([](auto& entries, ZipEnd&) { entries[3].localName = root + "/Contents/PkgInf"; }),
         "Inconsistent ZIP headers."},
        {"a local name that differs",
         with([](auto& entries, ZipEnd&) { entries[3].localName = root + "/Contents/PkgInfx"; }),
         "Inconsistent ZIP path or data."},
        {"a local name in other case",
         with([](auto& entries, ZipEnd&) { entries[3].localName = root + "/Contents/PKGINFO"; }),
         "Inconsistent ZIP path or data."},
        {"a local name that is not UTF-8",
         with([](auto& entries, ZipEnd&) { entries[3].localName = root + "/Contents/PkgInf\xFF"; }),
         "Inconsistent ZIP path or data."},
        {"a local name that only differs in composition", with([](auto& entries, ZipEnd&) {
             // Both are two e with acute, in the same number of bytes: composed then
             // decomposed, and decomposed then composed.
             entries[3].name = root + "/\xC3\xA9" + "e\xCC\x81";
             entries[3].localName = root + "/e\xCC\x81" + "\xC3\xA9";
         }),
         ""},
        {"data reaching into the directory", with([](auto& entries, ZipEnd&) {
             // The last entry has nothing behind it but the directory, so a single byte more
             // already reaches into it.
             entries[3].compressedSize = static_cast<std::uint32_t>(entries[3].content.size() + 1);
         }),
         "Inconsistent ZIP path or data."},
        {"data ending exactly at the directory",
         with([](auto& entries, ZipEnd&) { entries[3].data = entries[3].content + "trailing"; }),
         ""},
        {"a local extra that pushes the data into the directory", with([](auto& entries, ZipEnd&) {
             // The extra field fills the 8 bytes where the data was, so the data would start right
             // at the directory, and its one declared byte lies inside it.
             entries[3].localExtra = entries[3].content;
             entries[3].data = "";
             entries[3].compressedSize = 1;
         }),
         "Inconsistent ZIP path or data."},
        {"a directory larger than its records",
         with([](auto&, ZipEnd& end) { end.directoryPadding = "PK\x01\x02"; }),
         "Unexpected ZIP entries."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bytes are built only now, one archive at a time and under the trace, so a failure
        // while building names its case as well.
        EXPECT_EQ(outcomeOf(c.bytes()), c.message);
    }
}

TEST(ArchiveValidation, TakesTheHighestEndRecordThatEndsExactlyAtTheEnd) {
    // A comment that holds a copy of an end record is refused even where that copy's own
    // comment length does not reach the end of the file: a reader that searches from the
    // front would take the copy.
    const std::string real = test::buildZip(smallBundle());
    // The last 22 bytes are the whole end record, whose comment length is 0. Inside the comment
    // four bytes follow the copy, so it does not end where the file ends.
    std::string copy = real.substr(real.size() - 22);
    ZipEnd end;
    end.comment = "note " + copy + " end";
    EXPECT_EQ(outcomeOf(test::buildZip(smallBundle(), end)), "Invalid ZIP directory.");

    // When it does reach the end, the copy is the end record; this one says total 0.
    std::string decoy;
    test::put32(decoy, 0x06054b50);
    // Signature, 16 zero bytes and the 2-byte comment length make a full record of 22 bytes. The
    // length 2 covers the "zz" below, so this record ends exactly at the end of the file.
    decoy += std::string(16, '\0');
    test::put16(decoy, 2);
    decoy += "zz";
    end.comment = "note " + decoy;
    // The message is the one for a directory without records, which shows that the decoy was taken
    // and not the real record before it.
    EXPECT_EQ(outcomeOf(test::buildZip(smallBundle(), end)),
              "Unsupported or excessive ZIP directory.");
}

// The central records of an archive that buildZip wrote from entries, one text each.
std::vector<std::string> centralRecords(const std::string& bytes,
                                        const std::vector<ZipEntry>& entries) {
    std::size_t at = endField(bytes, 16);
    std::vector<std::string> records;
    for (const ZipEntry& entry : entries) {
        // A record is its 46 fixed bytes plus name, extra field and comment. The sum must match
        // what buildZip wrote, or each later record would be cut at the wrong place.
        const std::size_t size =
            46 + entry.name.size() + entry.centralExtra.size() + entry.comment.size();
        records.push_back(bytes.substr(at, size));
        at += size;
    }
    return records;
}

// An end record for a directory of count records, size bytes long, at offset.
std::string endRecord(std::uint32_t count, std::size_t size, std::size_t offset) {
    std::string end;
    test::put32(end, 0x06054b50);
    // Four zero bytes cover two 16-bit fields, the number of this disk and that of the directory's
    // disk. The count follows twice, for this disk and in total.
    test::put32(end, 0);
    test::put16(end, count);
    test::put16(end, count);
    test::put32(end, static_cast<std::uint32_t>(size));
    test::put32(end, static_cast<std::uint32_t>(offset));
    test::put16(end, 0);
    return end;
}

// A Unicode Path or Unicode Comment extra field (version 1) holding text.
std::string unicodeExtra(std::uint16_t id, const std::string& own, const std::string& text) {
    std::string field;
    test::put16(field, id);
    // The length covers what follows it: one version byte, four of CRC-32 and the text.
    test::put16(field, static_cast<std::uint32_t>(5 + text.size()));
    field += '\x01';
    // The checksum is that of the header's own name or comment, which ties the field to the text
    // it restates.
    test::put32(field, test::crc32Of(own));
    return field + text;
}

// Archives that other ZIP readers list differently from what extraction writes: each is
// refused with the sentence of its kind and a detail that names the entry and the rule.
TEST(ArchiveValidation, RefusesArchivesThatOtherReadersWouldReadAnotherWay) {
    const std::string a = root + "/a.txt";
    const std::string b = root + "/b.txt";
    // The two file names have the same length, and so have their central records. A directory with
    // one record in place of the other keeps its size, which the first case below needs.
    const std::vector<ZipEntry> two = {ZipEntry::folder(root + "/"), ZipEntry::file(a, "a", 0),
                                       ZipEntry::file(b, "b", 0)};
    const std::string twoBytes = test::buildZip(two);
    const std::size_t directoryOffset = endField(twoBytes, 16);
    const std::vector<std::string> records = centralRecords(twoBytes, two);
    const std::string locals = twoBytes.substr(0, directoryOffset);
    // Offsets of the small bundle's local headers, and where its data ends.
    const std::vector<ZipEntry> bundle = smallBundle();
    const std::string bundleBytes = test::buildZip(bundle);
    // Steps back from the directory over the 8 stored bytes, the name and the 30 fixed bytes to
    // the last local header. Within it the CRC-32 is at 14, the compressed size at 18 and the
    // uncompressed size at 22.
    const std::size_t pkgInfo = endField(bundleBytes, 16) - 30 - bundle[3].name.size() - 8;
    const auto changed = [&](std::size_t field, std::uint32_t value) {
        std::string bytes = bundleBytes;
        patch32(bytes, pkgInfo + field, value);
        return bytes;
    };
    const auto with = [&](std::function<void(std::vector<ZipEntry>&)> change) {
        std::vector<ZipEntry> entries = smallBundle();
        change(entries);
        return test::buildZip(entries);
    };
    // The descriptor's own fields can be changed after it is written.
    const auto describedThen = [&](bool signature, std::size_t field, std::uint32_t value) {
        std::vector<ZipEntry> entries = smallBundle();
        withDescriptor(entries[3], signature);
        std::string bytes = test::buildZip(entries);
        // The entry's data includes the descriptor here, so subtracting its size leads back to the
        // start of the local header. A field offset may go past that header: 30 + name + 8 + 4
        // skips the stored data and the descriptor's signature and changes its CRC-32.
        const std::size_t local =
            endField(bytes, 16) - 30 - entries[3].name.size() - entries[3].data->size();
        patch32(bytes, local + field, value);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
        std::string detail; // a part of it; empty when the archive is accepted
    };
    // The detail needs to be only a part of the real one. An empty detail is found in any text, so
    // for accepted archives the empty message is what counts. In the first case the declared size
    // fits either pair of records: reading from the offset gives a.txt, counting back from the end
    // record gives b.txt.
    const Case cases[] = {
        // Readers that find the directory by its size before the end record list b.txt;
        // the directory offset leads to a.txt.
        {"a second directory between the directory and the end record",
         locals + records[0] + records[1] + records[0] + records[2] +
             endRecord(2, records[0].size() + records[2].size(), directoryOffset),
         "Unsupported or excessive ZIP directory.", "the end record begins at"},
        {"an end record and directory inside the comment",
         [&] {
             ZipEnd end;
             end.comment = records[0] + records[2] +
                           endRecord(2, records[0].size() + records[2].size(), 0) + "!";
             return test::buildZip(two, end);
         }(),
         "Invalid ZIP directory.", "the archive comment holds another end record"},
        {"a local CRC-32 that differs", changed(14, 0x12345678), "Inconsistent ZIP headers.",
         "entry \"" + bundle[3].name + "\": the local CRC-32 0x12345678 differs"},
        {"a local compressed size that differs", changed(18, 7), "Inconsistent ZIP headers.",
         "the local compressed size 7 differs from the central 8"},
        {"a local uncompressed size that differs", changed(22, 9), "Inconsistent ZIP headers.",
         "the local uncompressed size 9 differs from the central 8"},
        {"local CRC-32 and sizes of 0 with a signed data descriptor", describedThen(true, 14, 0),
         "", ""},
        {"local sizes of 0 with an unsigned data descriptor",
         [&] {
             std::string bytes = describedThen(false, 18, 0);
             // The entries are built again only for their sizes, which locate the local header.
             // Offset 22 is cleared on top of 18, so both local sizes are 0 and the true ones
             // stand only in the descriptor and the directory.
             std::vector<ZipEntry> entries = smallBundle();
             withDescriptor(entries[3], false);
             patch32(bytes,
                     endField(bytes, 16) - 30 - entries[3].name.size() - entries[3].data->size() +
                         22,
                     0);
             return bytes;
         }(),
         "", ""},
        {"a local CRC-32 that differs despite a data descriptor",
         describedThen(true, 14, 0x12345678), "Inconsistent ZIP headers.", "the local CRC-32"},
        {"a data descriptor that repeats another CRC-32",
         describedThen(true, 30 + bundle[3].name.size() + 8 + 4, 1), "Inconsistent ZIP headers.",
         "no data descriptor with the central CRC-32 and sizes"},
        {"the data-descriptor flag without a descriptor",
         with([](auto& entries) { entries[3].flags = 8; }), "Inconsistent ZIP headers.",
         "no data descriptor"},
        {"a central Unicode Path naming another file", with([&](auto& entries) {
             entries[3].centralExtra =
                 unicodeExtra(0x7075, entries[3].name, root + "/Contents/Other");
         }),
         "Inconsistent ZIP path or data.",
         "the Unicode Path extra field of the central header differs from its name"},
        {"a local Unicode Path naming another file", with([&](auto& entries) {
             // A field of another kind comes first, 4 bytes of header and 5 of content, so the
             // check has to step over it to find the Unicode Path.
             entries[3].localExtra = std::string("UT\x05\x00\x01\x00\x00\x00\x00", 9) +
                                     unicodeExtra(0x7075, entries[3].name, root + "/x");
         }),
         "Inconsistent ZIP path or data.",
         "the Unicode Path extra field of the local header differs from its name"},
        {"Unicode Paths that repeat the name", with([&](auto& entries) {
             entries[3].centralExtra = unicodeExtra(0x7075, entries[3].name, entries[3].name);
             entries[3].localExtra = entries[3].centralExtra;
         }),
         "", ""},
        {"a Unicode Path of another version", with([&](auto& entries) {
             entries[3].centralExtra = unicodeExtra(0x7075, entries[3].name, entries[3].name);
             // Index 4 is the version byte, after two bytes each for the id and the length. The
             // archive is refused although the text still repeats the name.
             entries[3].centralExtra[4] = 2;
         }),
         "Inconsistent ZIP path or data.", "Unicode Path"},
        {"a Unicode Comment that differs from the comment", with([&](auto& entries) {
             entries[3].comment = "plain";
             entries[3].centralExtra = unicodeExtra(0x6375, "plain", "other");
         }),
         "Inconsistent ZIP path or data.",
         "the Unicode Comment extra field of the central header differs from its comment"},
        {"a Unicode Comment that repeats the comment", with([&](auto& entries) {
             entries[3].comment = "plain";
             entries[3].centralExtra = unicodeExtra(0x6375, "plain", "plain");
         }),
         "", ""},
        // A streaming reader lists the entry in the gap; the directory does not.
        {"a local entry that the directory does not list",
         locals + records[0] + records[2] +
             endRecord(2, records[0].size() + records[2].size(), directoryOffset),
         "Unexpected ZIP entries.",
         "entry \"" + b + "\": " + std::to_string(30 + a.size() + 1) + " bytes at offset"},
        {"bytes between the last entry and the directory", with([](auto& entries) {
             entries[3].data = entries[3].content + "PK\x03\x04";
             // The entry writes 12 bytes but declares 8, which leaves 4 that belong to no entry.
             entries[3].compressedSize = 8;
         }),
         "Unexpected ZIP entries.", "4 bytes at offset"},
        {"bytes before the first entry",
         [&] {
             std::vector<ZipEntry> entries = smallBundle();
             std::string first = test::buildZip(entries);
             std::uint32_t offset = 3;
             for (ZipEntry& entry : entries) {
                 // The offsets are shifted by 3, the length of the "#!\n" put in front. Each next
                 // one adds the header, the name and the data as written, deflated for method 8.
                 entry.localHeaderOffset = offset;
                 offset += static_cast<std::uint32_t>(
                     30 + entry.name.size() +
                     (entry.method == 8 ? test::deflateRaw(entry.content) : entry.content).size());
             }
             ZipEnd end;
             // With the directory offset moved by the same 3 bytes, the numbers all agree with the
             // file, and the bytes at its start are the only thing left to refuse.
             end.directoryOffset = endField(first, 16) + 3;
             return "#!\n" + test::buildZip(entries, end);
         }(),
         "Unexpected ZIP entries.", "3 bytes at offset 0 before its local header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [message, detail] = refusalOf(c.bytes);
        EXPECT_EQ(message, c.message);
        EXPECT_NE(detail.find(c.detail), std::string::npos) << detail;
    }
}

// What validation accepts, extraction can write: no path is both a file and a folder, lies
// inside a file, or is made twice.
TEST(ArchiveValidation, RefusesPathsThatExtractionCouldNotWrite) {
    const auto file = [](const std::string& name) {
        return ZipEntry::file(root + name, "f", 0);
    };
    const auto folder = [](const std::string& name) {
        return ZipEntry::folder(root + name);
    };
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
        std::string detail; // empty when accepted
    };
    // Conflicts appear in both orders, because a check that looked only at earlier names for a
    // parent would miss the file that comes last. A name such as /x/y/z implies the folders /x and
    // /x/y, so a later file /x clashes without /x/ ever being listed. An entry counts as a folder
    // by its trailing slash or by its mode, and the two must not contradict each other.
    const Case cases[] = {
        {"a file, then a folder of that name",
         {file("/x"), folder("/x/")},
         "entry \"" + root + "/x/\": the path is both a file and a folder"},
        {"a folder, then a file of that name",
         {folder("/x/"), file("/x")},
         "the path is both a file and a folder"},
        {"a file, then something inside it",
         {file("/x"), file("/x/y")},
         "it lies inside \"" + root + "/x\", which is a file"},
        {"something inside, then the file",
         {file("/x/y/z"), file("/x")},
         "the path is both a file and a folder"},
        {"the root as a file with contents",
         {ZipEntry::file(root, "f", 0), file("/y")},
         "which is a file"},
        {"one folder twice, once typed without a slash",
         {folder("/x/"), ZipEntry::folder(root + "/x", 040755)},
         "the path is given twice"},
        {"a name that ends in a slash typed as a file",
         {ZipEntry::file(root + "/x/", "", 0, 0100644)},
         "has the mode of a file"},
        {"a folder that declares data",
         [] {
             ZipEntry made = ZipEntry::folder(root + "/x/");
             made.content = "data";
             return std::vector<ZipEntry>{made};
         }(),
         "a folder declares data"},
        {"a folder named after the files inside it",
         {file("/x/y"), folder("/x/"), file("/x/z")},
         ""},
        {"a folder without modes named by a slash",
         {ZipEntry::folder(root + "/x/", 0), file("/x/y")},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [message, detail] = refusalOf(test::buildZip(c.entries));
        if (c.detail.empty()) {
            EXPECT_EQ(message, "");
        } else {
            // The refusals here come under two sentences, so either is accepted, and the detail
            // tells which rule was broken.
            EXPECT_TRUE(message == "Unsafe or duplicate ZIP path." ||
                        message == "Inconsistent ZIP path or data.")
                << message;
            EXPECT_NE(detail.find(c.detail), std::string::npos) << detail;
        }
    }
}

TEST(ArchiveValidation, QuotesNamesInDetailsWithoutControlCharacters) {
    std::vector<ZipEntry> entries = smallBundle();
    // An escape character, the two-byte control character U+009B and a quote. The detail must
    // write each of their bytes as \x and two hex digits; a bare quote would look like the end of
    // the quoted name.
    entries[3].name = root + "/\x1b[2J\xC2\x9b\"x";
    entries[3].localName = root + "/other";
    // Declares the length of the central name although the local one is shorter, so the check of
    // the lengths passes and the comparison of the names is reached.
    entries[3].localNameLength = static_cast<std::uint16_t>(entries[3].name.size());
    const std::string detail = refusalOf(test::buildZip(entries)).second;
    EXPECT_EQ(detail.rfind("entry \"" + root + "/\\x1b[2J\\xc2\\x9b\\x22x\": the", 0), 0u)
        << detail;
    // The central name is refused for its encoding before the local header matters, so the local
    // values left over from above do not change the result.
    entries[3].name = root + "/\xFF";
    EXPECT_EQ(refusalOf(test::buildZip(entries)),
              (std::pair<std::string, std::string>{
                  "Unsafe or duplicate ZIP path.",
                  "entry \"Lettrova Rell.app/\\xff\": the name is not UTF-8"}));
}

TEST(ArchiveValidation, AcceptsTwentyThousandEntriesAndRefusesOneMore) {
    for (const std::size_t count : {std::size_t{20'000}, std::size_t{20'001}}) {
        SCOPED_TRACE(count);
        // The root folder is an entry too, so the loop starts at 1 and the total is exactly count.
        std::vector<ZipEntry> entries{ZipEntry::folder(root + "/")};
        for (std::size_t i = 1; i < count; ++i) {
            entries.push_back(ZipEntry::file(root + "/f" + std::to_string(i), "", 0));
        }
        ZipEnd end;
        // The 16-bit count holds 20,001; the records are all there.
        end.total = static_cast<std::uint16_t>(count);
        test::TemporaryDirectory folder;
        test::writeFile(folder / "app.zip", test::buildZip(entries, end));
        if (count == 20'000) {
            EXPECT_EQ(Archive::validate(folder / "app.zip", root).size(), count);
        } else {
            EXPECT_EQ(outcome(folder / "app.zip"), "Unsupported or excessive ZIP directory.");
        }
    }
}

TEST(ArchiveValidation, LimitsTheExpandedSizeWithItsFoldersToThreeGibibytesInclusive) {
    // The root folder costs as much as a small file, so the files may declare that much less.
    constexpr std::uint32_t room = 0xC0000000u - Archive::folderCost;
    struct Case {
        std::uint32_t first;
        std::uint32_t second;
        std::uint32_t folder; // folders take part with the size they declare, and their cost
        std::string message;
    };
    // 0xC0000000 is 3 GiB. The root's cost and the files together may reach it, in one file or
    // split over two, but not pass it by a byte, even when that byte is the size a folder
    // declares. A file of the full 3 GiB leaves no room for the root. The last two sizes add up to
    // more than 32 bits can hold.
    const Case cases[] = {
        {room, 0, 0, ""},
        {room, 1, 0, "Expanded app exceeds its disk limit."},
        {room - 0x40000000u, 0x40000000u, 0, ""},
        {room - 0x40000000u, 0x40000000u, 1, "Expanded app exceeds its disk limit."},
        {0xC0000000u, 0, 0, "Expanded app exceeds its disk limit."},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 0, "Expanded app exceeds its disk limit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " + " << c.second << " + " << c.folder);
        std::vector<ZipEntry> entries = {ZipEntry::folder(root + "/"),
                                         ZipEntry::file(root + "/a", "", 0),
                                         ZipEntry::file(root + "/b", "", 0)};
        entries[0].uncompressedSize = c.folder;
        // Only the declared sizes are large. The files hold no data, so the limit is applied to
        // what the directory says, without expanding anything.
        entries[1].uncompressedSize = c.first;
        entries[2].uncompressedSize = c.second;
        EXPECT_EQ(outcomeOf(test::buildZip(entries)), c.message);
    }
}

TEST(ArchiveValidation, CountsEveryFolderExtractionMakesNamedOrImplied) {
    const auto files = [](std::size_t count, const std::string& prefix) {
        std::vector<ZipEntry> entries;
        for (std::size_t i = 0; i < count; ++i) {
            // Each file lies in a folder of its own that no entry names, so count files imply
            // count folders besides the root.
            entries.push_back(ZipEntry::file(prefix + std::to_string(i) + "/f", "", 0));
        }
        return entries;
    };
    // A name of nearly 1,024 bytes implies a folder for each of its parts but the last.
    std::string deep = root;
    // Each step adds two bytes and one more part. With a limit of 1,024 and the 17 bytes of root,
    // 503 steps give a name of 1,023 bytes. The last part is the file, so with the root there are
    // 503 folders.
    while (deep.size() + 2 <= Archive::maximumNameBytes) {
        deep += "/a";
    }
    const std::uint64_t deepFolders = (deep.size() - root.size()) / 2; // the root included
    // The root and one implied folder per file: exactly the most there may be, then one more.
    std::vector<ZipEntry> most = files(Archive::maximumFolders - 1, root + "/d");
    // One file more than in most, so one folder too many. The number of entries is still within
    // the 20,000 allowed, so the refusal can only come from the folders.
    std::vector<ZipEntry> tooMany = files(Archive::maximumFolders, root + "/d");
    // Named folders count once, whether they come before or after the names inside them, and
    // a name implies every folder above it: the root, 19,996 + 2 implied and one named.
    std::vector<ZipEntry> named = files(Archive::maximumFolders - 4, root + "/d");
    named.insert(named.begin(), ZipEntry::folder(root + "/"));
    named.push_back(ZipEntry::file(root + "/x/y/f", "", 0));
    named.push_back(ZipEntry::folder(root + "/named/"));
    // The first file already implies this folder, so naming it adds nothing. Swapping it for
    // /other/ below adds one folder and keeps the number of entries the same.
    named.push_back(ZipEntry::folder(root + "/d0/"));
    std::vector<ZipEntry> oneMoreNamed = named;
    oneMoreNamed.back() = ZipEntry::folder(root + "/other/");
    // The folders' cost takes the place of file data.
    const auto withData = [&](std::uint64_t folders, std::uint64_t spare) {
        std::vector<ZipEntry> entries{ZipEntry::file(deep, "", 0)};
        // The file takes exactly what the folders' cost leaves of the limit, plus spare bytes. The
        // limit of 3 GiB fits into 32 bits, so the cast loses nothing.
        entries[0].uncompressedSize = static_cast<std::uint32_t>(
            Archive::maximumExpandedSize - folders * Archive::folderCost + spare);
        return entries;
    };
    struct Case {
        const char* name;
        std::vector<ZipEntry> entries;
        std::string message;
    };
    const Case cases[] = {
        {"the most folders", most, ""},
        {"one folder more", tooMany, "Expanded app exceeds its disk limit."},
        {"named and implied folders", named, ""},
        {"one named folder more", oneMoreNamed, "Expanded app exceeds its disk limit."},
        {"data and folders up to the limit", withData(deepFolders, 0), ""},
        {"one byte more", withData(deepFolders, 1), "Expanded app exceeds its disk limit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcomeOf(test::buildZip(c.entries)), c.message);
    }
}

TEST(ArchiveValidation, RefusesEntriesThatShareBytes) {
    std::vector<ZipEntry> entries = smallBundle();
    test::TemporaryDirectory folder;
    test::writeFile(folder / "app.zip", test::buildZip(entries));
    // The unchanged archive is validated first to learn where its entries lie; the cases are
    // worked out from these offsets.
    const std::vector<ArchiveEntry> accepted = Archive::validate(folder / "app.zip", root);
    const ArchiveEntry& plist = accepted[2];
    const ArchiveEntry& next = accepted[3];
    const auto covering = [&](std::uint64_t end) {
        std::vector<ZipEntry> changed = entries;
        // Turns an absolute end into a size counted from the start of the data. Only the declared
        // size changes and the written bytes stay where they are, so the offsets learned above
        // still hold. The first case declares the size the data already has.
        changed[2].compressedSize = static_cast<std::uint32_t>(end - plist.dataOffset);
        return test::buildZip(changed);
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"data that ends where the next header starts", covering(next.localHeaderOffset), ""},
        {"data that reaches one byte into the next header", covering(next.localHeaderOffset + 1),
         "Inconsistent ZIP path or data."},
        {"data that holds the next entry whole", covering(next.dataOffset + next.compressedSize),
         "Inconsistent ZIP path or data."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcomeOf(c.bytes), c.message);
    }
}

TEST(ArchiveValidation, ComparesNamesUnderCanonicalEquivalenceWithCaseKept) {
    const std::string composed = root + "/Caf\xC3\xA9";
    const std::string decomposed = root + "/Cafe\xCC\x81";
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::string message;
    };
    const Case cases[] = {
        {"case differs", {root + "/Readme", root + "/README"}, ""},
        {"composition differs", {composed, decomposed}, "Unsafe or duplicate ZIP path."},
        {"folder and file", {composed + "/", decomposed}, "Unsafe or duplicate ZIP path."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ZipEntry> entries;
        for (const std::string& name : c.names) {
            // Each name goes in as a file, even the one that ends in a slash, so the names alone
            // decide these cases.
            entries.push_back(ZipEntry::file(name, "x", 0));
        }
        EXPECT_EQ(outcomeOf(test::buildZip(entries)), c.message);
    }
    // A root given in decomposed form matches names in composed form.
    test::TemporaryDirectory folder;
    test::writeFile(folder / "app.zip", test::buildZip({ZipEntry::file("Caf\xC3\xA9.app/x", "")}));
    // The name comes back in the archive's own composed bytes, not in the form of the root it was
    // compared with.
    EXPECT_EQ(Archive::validate(folder / "app.zip", "Cafe\xCC\x81.app").front().name,
              "Caf\xC3\xA9.app/x");
}

TEST(ArchiveValidation, SafePathAcceptsOnlyNamesInsideTheRoot) {
    struct Case {
        std::string name;
        bool safe;
    };
    // A single trailing slash is allowed, but empty parts, "." and ".." are not, while dots inside
    // a part are harmless. The root must match as a whole part and in its own case. The length of
    // 4 keeps the zero byte in the name, which would otherwise end the string early. The two long
    // names have 1,024 and 1,025 bytes with the root and the slash, one on each side of the limit.
    const Case cases[] = {
        {root, true},
        {root + "/", true},
        {root + "/Contents/Info.plist", true},
        {root + "/Contents/", true},
        {root + "/.hidden", true},
        {root + "/a..b", true},
        {"lettrova rell.app/Contents/Info.plist", false},
        {"LETTROVA RELL.APP", false},
        {"/" + root + "/Contents", false},
        {"/", false},
        {"", false},
        {root + "//Contents", false},
        {root + "/Contents//", false},
        {root + "/./Contents", false},
        {root + "/.", false},
        {root + "/../x", false},
        {root + "/..", false},
        {"../" + root, false},
        {root + "\\Contents", false},
        {root + "/Contents\\..\\x", false},
        {root + std::string("/a\0b", 4), false},
        {root + "/" + std::string(1'024 - root.size() - 1, 'a'), true},
        {root + "/" + std::string(1'024 - root.size(), 'a'), false},
        {root + "x/y", false},
        {"Other.app/" + root, false},
        {root + "/\xFF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 80));
        EXPECT_EQ(Archive::safePath(c.name, root), c.safe);
    }
}

TEST(ArchiveValidation, PassesFileErrorsThroughAndClosesTheFileOnEveryOutcome) {
    test::TemporaryDirectory folder;
    EXPECT_THROW(Archive::validate(folder / "missing.zip", root),
                 std::filesystem::filesystem_error);
    // Caught by hand rather than with EXPECT_THROW, because the path the error carries is checked
    // as well.
    try {
        Archive::validate(folder.path(), root); // a folder cannot be read as an archive
        ADD_FAILURE() << "a folder was accepted";
    } catch (const std::filesystem::filesystem_error& error) {
        EXPECT_EQ(error.path1(), folder.path());
    }

    // A pipe would block a plain open and never end; it is refused at once.
    ASSERT_EQ(::mkfifo((folder / "pipe.zip").c_str(), 0600), 0);
    EXPECT_THROW(Archive::validate(folder / "pipe.zip", root), std::filesystem::filesystem_error);

    // Taken before the archives are read. One accepted, one too short, one refused after its
    // headers were read and one folder follow, so a descriptor left open on any of these ways out
    // raises the second count.
    const std::size_t before = openDescriptors();
    test::writeFile(folder / "good.zip", test::buildZip(smallBundle()));
    test::writeFile(folder / "short.zip", "PK");
    std::vector<ZipEntry> entries = smallBundle();
    // Only the local header gets the flag, which the directory contradicts, so validation fails
    // late, with the file already open.
    entries[2].localFlags = 8;
    test::writeFile(folder / "bad.zip", test::buildZip(entries));
    EXPECT_EQ(outcome(folder / "good.zip"), "");
    EXPECT_EQ(outcome(folder / "short.zip"), "Truncated app archive.");
    EXPECT_EQ(outcome(folder / "bad.zip"), "Inconsistent ZIP headers.");
    EXPECT_THROW(Archive::validate(folder.path(), root), std::filesystem::filesystem_error);
    EXPECT_EQ(openDescriptors(), before);
}

} // namespace tesmo
