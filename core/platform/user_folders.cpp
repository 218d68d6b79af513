/*
 * Works out the user's home and, from it, the data, config and cache folders. findHome takes HOME
 * first and asks the password database only when HOME is unset or empty; it throws rather than
 * return a relative path or the root. UserFolders::standard builds the other folders on that
 * result, and settleHome writes it back to the environment, so both follow the same rules.
 */
#include "platform/user_folders.h"

#include "platform/launcher_error.h"
#include "platform/localized.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

std::string noHome() {
    return localized("General", "tesmo Apps cannot find your home folder.");
}

// The home of this user's entry in the password database, if it names one.
std::optional<std::string> passwordDatabaseHome() {
    // sysconf may answer -1 when the system names no limit; 16384 bytes then serve as the first
    // size.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the entry did not fit. The buffer doubles until it reaches at least 1 MiB; from
    // 16384 bytes that takes six doublings, and if the last try fails too, found stays null.
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (std::size_t{1} << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] == '\0') {
        return std::nullopt;
    }
    // Copied out because pw_dir points into buffer, which ends with this function.
    return std::string(found->pw_dir);
}

fs::path findHome() {
    const char* variable = std::getenv("HOME");
    std::string home;
    if (variable != nullptr && variable[0] != '\0') {
        home = variable;
        // A relative HOME is an error and does not fall through to the password database.
        if (home.front() != '/') {
            throw LauncherError(
                noHome(),
                filled(localized("General", "HOME is \"%1\", not an absolute path"), {home}));
        }
    } else if (std::optional<std::string> entry = passwordDatabaseHome()) {
        home = *entry;
        if (home.front() != '/') {
            throw LauncherError(noHome(),
                                filled(localized("General", "HOME is not set, and the password "
                                                            "database names \"%1\", not an "
                                                            "absolute path"),
                                       {home}));
        }
    } else {
        throw LauncherError(noHome(),
                            filled(localized("General", "HOME is not set, and the password "
                                                        "database names no home for user %1"),
                                   {std::to_string(::geteuid())}));
    }
    // Normalizing first exposes a root in disguise: "/home/.." becomes "/" and is refused below.
    // This works on the text alone and does not follow links.
    const fs::path path = fs::path(home).lexically_normal();
    if (path == path.root_path()) {
        throw LauncherError(noHome(),
                            filled(localized("General", "the home folder would be \"%1\", "
                                                        "the root of the file system"),
                                   {home}));
    }
    return path;
}

// The variable name when it holds an absolute path, else home / fallback.
fs::path folderOf(const char* name, const fs::path& home, const fs::path& fallback) {
    const char* value = std::getenv(name);
    // An empty value fails this test as well, since its first character is the terminator.
    if (value != nullptr && value[0] == '/') {
        return fs::path(value);
    }
    return home / fallback;
}

} // namespace

UserFolders UserFolders::standard() {
    UserFolders folders;
    // Must come first, as the three fallbacks below are built on home.
    folders.home = findHome();
    folders.data = folderOf("XDG_DATA_HOME", folders.home, ".local/share");
    folders.config = folderOf("XDG_CONFIG_HOME", folders.home, ".config");
    folders.cache = folderOf("XDG_CACHE_HOME", folders.home, ".cache");
    return folders;
}

void settleHome() {
    // Runs before the environment is touched, so a throw leaves HOME unchanged.
    const fs::path home = findHome();
    const char* variable = std::getenv("HOME");
    if (variable == nullptr || variable[0] == '\0') {
        ::setenv("HOME", home.c_str(), 1);
    }
}

} // namespace tesmo
