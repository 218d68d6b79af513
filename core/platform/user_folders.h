#pragma once

#include <filesystem>

namespace tesmo {

// The folders of the user that this program writes in, found the same way by the window, the
// commands and the background run.
struct UserFolders {
    // $HOME; when HOME is unset or empty, the home of the user's entry in the password
    // database.
    std::filesystem::path home;
    // $XDG_DATA_HOME, $XDG_CONFIG_HOME and $XDG_CACHE_HOME when each is an absolute path (a
    // relative one is ignored, as XDG says), else home's .local/share, .config and .cache.
    std::filesystem::path data;
    std::filesystem::path config;
    std::filesystem::path cache;

    // Throws LauncherError "tesmo Apps cannot find your home folder." with the reason as its
    // detail when HOME is relative, when neither HOME nor the password database names a
    // home, or when the home would be "/": the program never writes its folders into the
    // root of the file system or the folder it runs in.
    static UserFolders standard();
};

// Finds the user's home as UserFolders does and sets HOME to it when HOME was unset or
// empty, so that every library of this process and every program it starts reads the same
// home. Throws as UserFolders::standard does; HOME is then left as it was.
void settleHome();

} // namespace tesmo
