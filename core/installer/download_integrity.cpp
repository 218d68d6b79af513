/*
 * Compares a downloaded file with the size and digest of its record and throws at the first
 * difference. The size comes first, so a file of the wrong length is refused without being hashed.
 * The kind of download only picks the wording of the error's detail; both kinds pass the same
 * checks.
 */
#include "installer/download_integrity.h"

#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/sha256.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tesmo {

void checkDownloadIntegrity(const std::filesystem::path& file, std::int64_t bytes,
                            std::string_view sha256, const std::string& sentence,
                            DownloadedFile what) {
    // The file module's error says which operation failed on which file, as data.
    const auto size = statusOf(openFile(file, LastLink::follow).get(), file).st_size;
    // A negative count in the record is refused like any other mismatch.
    if (bytes < 0 || size != bytes) {
        throw LauncherError(sentence,
                            filled(what == DownloadedFile::archive
                                       ? localized("Install", "the archive has %1 bytes, the "
                                                              "release says %2")
                                       : localized("Delta", "the delta has %1 bytes, the catalog "
                                                            "says %2"),
                                   {std::to_string(size), std::to_string(bytes)}));
    }
    std::string expected(sha256);
    // Only the record's text is lowered, "AB12" to "ab12"; the computed digest is compared as it
    // comes. The unsigned char parameter matters, as std::tolower is undefined for negative
    // values.
    std::transform(expected.begin(), expected.end(), expected.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (const std::string found = sha256File(file); found != expected) {
        // The detail quotes the record's digest as it was written, not the lowered copy.
        throw LauncherError(sentence, filled(what == DownloadedFile::archive
                                                 ? localized("Install", "the archive's SHA-256 is "
                                                                        "%1, the release says %2")
                                                 : localized("Delta", "the delta's SHA-256 is %1, "
                                                                      "the catalog says %2"),
                                             {found, sha256}));
    }
}

} // namespace tesmo
