#pragma once

#include "arguments.h"

#include "catalog/catalog.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo::tool {

// One command of tesmo-release. run() returns the exit status: 0 on success, 1 when the
// thing checked is refused. A thrown UsageError exits 2; any other error exits 1 with its
// description as the one line on standard error.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    int (*run)(Arguments& arguments);
};

int appVerifyCommand(Arguments& arguments);
int catalogKeygenCommand(Arguments& arguments);
int catalogPayloadCommand(Arguments& arguments);
int catalogSignCommand(Arguments& arguments);
int catalogVerifyCommand(Arguments& arguments);
int codesignCommand(Arguments& arguments);
int codesignKeygenCommand(Arguments& arguments);
int deltaCommand(Arguments& arguments);
int fetchCommand(Arguments& arguments);
int installCommand(Arguments& arguments);
int packageCommand(Arguments& arguments);
int publishCommand(Arguments& arguments);
int recoverCommand(Arguments& arguments);
int releaseEntryCommand(Arguments& arguments);
int trustCommand(Arguments& arguments);
int urlCheckCommand(Arguments& arguments);
int zipCheckCommand(Arguments& arguments);

// Files of the catalog commands. writeNewFile creates
// path (never replacing anything, never through a link) with exactly these permissions;
// a file it could not finish is removed.
void writeNewFile(const std::string& path, std::string_view bytes, unsigned mode);

// Shared by the publishing commands. parseWholeNumber throws UsageError for anything but a
// signed 64-bit decimal number. payloadText is the payload document the maker signs.
// checkAsTheLauncherDoes throws what Catalog::verify would throw for this catalog at now.
std::int64_t parseWholeNumber(const std::string& text, const std::string& option);
// Shared by the commands that judge a signature: throws UsageError unless the text given
// with --certificate is the 40 hexadecimal digits of a SHA-1.
void checkCertificateOption(const std::string& certificate);
std::int64_t secondsSince1970(std::chrono::system_clock::time_point now);
std::string payloadText(const Catalog& catalog);
void checkAsTheLauncherDoes(const Catalog& catalog, std::chrono::system_clock::time_point now);

// The steps of publishing, shared by publish and the single commands.
// packageBundle writes the deterministic release archive of bundle at out (never replacing
// anything) and returns its digest and size.
struct PackagedArchive {
    std::string sha256;
    std::uint64_t bytes = 0;
};
PackagedArchive packageBundle(const std::filesystem::path& bundle,
                              const std::filesystem::path& out);
// describeRelease checks archive as the launcher does and fills in release's version, build,
// source, sha256 and bytes from it; app, url, minimumOS, architectures and notes come in
// filled. The bundle's signature is judged with certificate.
Release describeRelease(const std::filesystem::path& archive, Release release,
                        std::string_view certificate);
std::vector<std::string> splitArchitectures(const std::string& text);
// The deltas to release (whose signed bundle folder is bundle) from the count highest earlier
// builds of its app whose archives the site's release area holds: each made and verified by
// applying it, kept only when clearly smaller than the archive, printed beside the archive's
// size. A delta that cannot be made is skipped with a warning.
struct MadeDelta {
    ReleaseDelta delta;
    std::filesystem::path file; // in work
    std::string name;           // in the release area
};
std::vector<MadeDelta> makeReleaseDeltas(const Release& release,
                                         const std::filesystem::path& bundle,
                                         const std::filesystem::path& releases, std::int64_t count,
                                         const std::filesystem::path& work);
std::string readNotes(const std::string& path);

// Trust checked up front: signing with a certificate or catalog key that this build does not
// trust works (tests and key rotations do it), but the maker is told on standard error.
void warnIfUntrustedCertificate(const std::string& certificate);
void warnIfUntrustedCatalogKey(const std::string& publicKey);
// The raw values of every app, as a usage message lists them: "a, b or c".
std::string appNames();
// An instant in seconds since 1970 as a UTC date and time, "2026-12-17 05:49:14 UTC"; the
// number itself when it lies beyond what a calendar date can show.
std::string utcDate(std::int64_t seconds);
// What a signed catalog holds, one line each: revision, expiry (in seconds and as a date),
// releases.
void printCatalog(std::ostream& out, const Catalog& catalog);

} // namespace tesmo::tool
