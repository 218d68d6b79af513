#include "commands.h"

#include "archive/archive.h"
#include "catalog/catalog.h"
#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "installer/installer.h"
#include "platform/decimal.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/property_list.h"
#include "platform/read_file.h"
#include "platform/remove_tree.h"
#include "platform/scope_exit.h"
#include "platform/system_error.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace tesmo::tool {

namespace {

// A new private folder for the extracted bundle.
std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tesmo-entry-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        throwSystemError(FileOperation::createFolder, pattern);
    }
    return pattern;
}

// An app without these texts can never match a release, so the launcher would refuse it.
const char* const identityFailure = "App identity/version differs from its signed release.";

std::string requiredKey(const PropertyList& info, const std::string& key) {
    std::optional<std::string> value = info.text(key);
    if (!value) {
        throw LauncherError(identityFailure, "Info.plist lacks " + key);
    }
    return *value;
}

} // namespace

std::string appNames() {
    std::string names;
    const std::size_t count = std::size(AppID::allCases);
    for (std::size_t i = 0; i < count; ++i) {
        names += (i == 0 ? "" : i + 1 == count ? " or " : ", ") + AppID::allCases[i].rawValue();
    }
    return names;
}

std::vector<std::string> splitArchitectures(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        names.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return names;
        }
        start = comma + 1;
    }
}

std::string readNotes(const std::string& path) {
    // One byte past what a catalog can hold is enough to be refused later.
    return readAtMost(path, Catalog::maximumSize + 1);
}

Release describeRelease(const std::filesystem::path& archive, Release release,
                        std::string_view certificate) {
    // The installer refuses an address before it downloads anything.
    if (auto broken = Catalog::releaseURLRefusal(release.url)) {
        throw LauncherError("Untrusted release address.", *broken);
    }
    const AppID app = release.app;

    const std::vector<ArchiveEntry> entries = Archive::validate(archive, app.fileName());
    const std::filesystem::path folder = makeTemporaryFolder();
    // The folder goes with everything in it at the end, read-only folders the archive made
    // included.
    const ScopeExit removeFolder([&] { removeTree(folder); });
    Archive::extract(archive, entries, folder);
    const std::filesystem::path bundle = folder / app.fileName();
    const std::optional<PropertyList> info = PropertyList::read(bundle / "Contents/Info.plist");
    if (!info) {
        throw LauncherError(identityFailure,
                            "Contents/Info.plist is missing or not a property list");
    }
    release.version = requiredKey(*info, "CFBundleShortVersionString");
    const std::string build = requiredKey(*info, "TesmoBuild");
    release.build = buildNumber(build);
    // A text that is no number at all would be read as build 0: say what was written.
    if (!parseDecimal(build, PlusSign::allowed)) {
        throw LauncherError(identityFailure, "TesmoBuild \"" + build + "\" is not a whole number");
    }
    release.source = requiredKey(*info, "TesmoSource");
    release.sha256 = Installer::digest(archive);
    release.bytes = static_cast<std::int64_t>(fileSize(archive));

    const auto now = std::chrono::system_clock::now();
    checkAsTheLauncherDoes(Catalog{1, 0, secondsSince1970(now) + 86'400, {release}}, now);
    // The extracted app must be exactly this build, signed with the maker's certificate.
    verifyApp(bundle, release, certificate, ProgramArchitecture::listedByRelease);
    return release;
}

int releaseEntryCommand(Arguments& arguments) {
    const std::string raw = arguments.requiredOption("--app");
    const std::string url = arguments.requiredOption("--url");
    const std::int64_t minimumOS =
        parseWholeNumber(arguments.requiredOption("--minimum-os"), "--minimum-os");
    const std::string architectures = arguments.requiredOption("--arch");
    const std::optional<std::string> notesFile = arguments.option("--notes-file");
    const std::string certificate =
        arguments.option("--certificate").value_or(ReleaseTrust::builtIn().certificate);
    const std::filesystem::path archive = arguments.positional("ARCHIVE");
    arguments.finish();
    const std::optional<AppID> app = AppID::fromRawValue(raw);
    if (!app) {
        throw UsageError("--app takes " + appNames() + ": " + raw);
    }

    Release release;
    release.app = *app;
    release.url = url;
    release.minimumOS = minimumOS;
    release.architectures = splitArchitectures(architectures);
    if (notesFile) {
        release.notes = readNotes(*notesFile);
    }
    std::cout << toJson(describeRelease(archive, release, certificate)).dump(2) << '\n';
    return 0;
}

} // namespace tesmo::tool
