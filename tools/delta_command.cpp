/*
 * Makes deltas that turn an older build of a bundle into a newer one, either for one pair named on
 * the command line or, when publishing, from the highest earlier builds whose archives lie in a
 * release folder. Both ways take build numbers from Info.plist and hand the two bundles to
 * makeDelta, whose summary they print in the same wording. The publishing way first finds archives
 * by file name, then extracts each into the work folder before comparing. An error while making
 * one delta there costs that delta, while in the command it goes up to the caller.
 */
#include "commands.h"

#include "archive/archive.h"
#include "delta/delta_maker.h"
#include "installer/installer.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/property_list.h"
#include "platform/sha256.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo::tool {

namespace {

namespace fs = std::filesystem;

// The build a bundle folder carries in its Info.plist, as the launcher reads it.
std::int64_t bundleBuild(const fs::path& bundle) {
    const std::optional<PropertyList> info = PropertyList::read(bundle / "Contents/Info.plist");
    const std::optional<std::string> text = info ? info->text("TesmoBuild") : std::nullopt;
    // A missing plist and a missing key both end as 0 here, so the one test below refuses them
    // together with numbers under 1.
    const std::int64_t build = text ? buildNumber(*text) : 0;
    if (build < 1) {
        throw std::runtime_error("The bundle has no build number (TesmoBuild): " + bundle.string());
    }
    return build;
}

std::string describe(const DeltaSummary& summary) {
    return std::to_string(summary.bytes) + " bytes (" + std::to_string(summary.patched) +
           " patched, " + std::to_string(summary.installed) + " kept, " +
           std::to_string(summary.whole) + " whole)";
}

// The builds of app whose archives the release area holds, by the names that publish gives
// them ("<app>-<version>-<build>.zip"), with their paths.
std::map<std::int64_t, fs::path> archivesOf(AppID app, const fs::path& releases) {
    // Keyed by build number: the ascending order lets makeReleaseDeltas walk from the end and meet
    // the highest builds first.
    std::map<std::int64_t, fs::path> found;
    FileDescriptor folder;
    std::vector<std::string> names;
    try {
        folder = openFolder(releases);
        names = namesIn(folder.get(), releases);
    } catch (const FileError&) {
        // A release area that cannot be listed holds no earlier build to make a delta from.
        return found;
    }
    const std::string prefix = app.rawValue() + "-";
    for (const std::string& name : names) {
        if (!name.starts_with(prefix) || !name.ends_with(".zip") ||
            !S_ISREG(statusAt(folder.get(), name.c_str(), releases / name).st_mode)) {
            continue;
        }
        const std::string stem = name.substr(0, name.size() - 4);
        // Takes what follows the last hyphen, so a version may hold hyphens itself: the stem
        // "app-1.2-beta-57" gives 57.
        const std::string digits = stem.substr(stem.rfind('-') + 1);
        // Eighteen digits always fit a signed 64-bit number, so std::stoll cannot overflow; the
        // digit test also keeps out signs and letters.
        if (!digits.empty() && digits.size() < 19 &&
            digits.find_first_not_of("0123456789") == std::string::npos) {
            // emplace keeps the first entry, so of two versions with the same build the one listed
            // first stays.
            found.emplace(std::stoll(digits), releases / name);
        }
    }
    return found;
}

} // namespace

int deltaCommand(Arguments& arguments) {
    std::optional<std::string> out = arguments.option("-o");
    if (!out) {
        out = arguments.requiredOption("--out");
    }
    const fs::path from = arguments.positional("OLD.app");
    const fs::path to = arguments.positional("NEW.app");
    arguments.finish();
    // Both build numbers are read before makeDelta starts, so a bundle without one is refused
    // while nothing has been written yet.
    const DeltaSummary summary = makeDelta(from, bundleBuild(from), to, bundleBuild(to), *out);
    std::cout << "delta " << *out << ": " << describe(summary) << "\nsha256 " << sha256File(*out)
              << "\nbytes " << summary.bytes << '\n';
    return 0;
}

// With release build 12, archives of builds 12, 10, 9 and 7 and a count of 2, the loop tries 10
// and 9.
std::vector<MadeDelta> makeReleaseDeltas(const Release& release, const fs::path& bundle,
                                         const fs::path& releases, std::int64_t count,
                                         const fs::path& work) {
    std::vector<MadeDelta> made;
    if (count <= 0) {
        return made;
    }
    std::map<std::int64_t, fs::path> archives = archivesOf(release.app, releases);
    std::int64_t taken = 0;
    for (auto it = archives.rbegin(); it != archives.rend() && taken < count; ++it) {
        const auto& [build, archive] = *it;
        if (build >= release.build) {
            continue;
        }
        // Counted before the attempt: a delta that fails or turns out too large still uses up one
        // of the count, and no older build takes its place.
        ++taken;
        const std::string name = release.app.rawValue() + "-" + std::to_string(release.build) +
                                 "-from-" + std::to_string(build) + ".delta";
        try {
            // The old build as a launcher would have installed it: validated and extracted.
            const fs::path old = work / ("old-" + std::to_string(build));
            createFolder(old);
            const std::string root = release.app.fileName();
            Archive::extract(archive, Archive::validate(archive, root), old);
            const fs::path file = work / name;
            const DeltaSummary summary =
                makeDelta(old / root, bundleBuild(old / root), bundle, release.build, file);
            std::cout << release.app.rawValue() << " delta from build " << build << ": "
                      << describe(summary) << ", the archive " << release.bytes << " bytes\n";
            // A delta that saves little is not worth a second path.
            if (summary.bytes * 2 > static_cast<std::uint64_t>(release.bytes)) {
                // Reached when twice the delta exceeds the archive: for an archive of 1000 bytes a
                // delta of 501 lands here, one of 500 is kept.
                std::cout << "  not published: not clearly smaller than the archive\n";
                ::unlink(file.c_str());
                continue;
            }
            // The digest is taken inside the try as well, so the list gains an entry only once all
            // its values are known. The starting build comes from the extracted Info.plist, the
            // name from the archive's file name.
            made.push_back(
                {ReleaseDelta{bundleBuild(old / root),
                              "https://" + ReleaseTrust::builtIn().host + "/apps/releases/" + name,
                              sha256File(file), static_cast<std::int64_t>(summary.bytes)},
                 file, name});
        } catch (const std::exception& error) {
            // A delta is an offer: the release goes out without it.
            std::cerr << "warning: no delta of " << release.app.rawValue() << " from build "
                      << build << ": " << error.what() << '\n';
        }
    }
    return made;
}

} // namespace tesmo::tool
