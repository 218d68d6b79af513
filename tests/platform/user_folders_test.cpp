#include "platform/launcher_error.h"
#include "platform/user_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Sets the variables of a test and puts back what was there.
class Environment {
public:
    Environment() {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            m_saved.push_back(value == nullptr ? std::nullopt : std::optional<std::string>(value));
            ::unsetenv(name);
        }
    }
    ~Environment() {
        for (std::size_t i = 0; i < std::size(names); ++i) {
            set(names[i], m_saved[i]);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    static void set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    static constexpr const char* names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                            "XDG_CACHE_HOME"};
    std::vector<std::optional<std::string>> m_saved;
};

std::string passwordDatabaseHome() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry == nullptr || entry->pw_dir == nullptr ? std::string() : entry->pw_dir;
}

// The detail UserFolders::standard() refuses with, or "" when it finds a home.
std::string refusal() {
    try {
        UserFolders::standard();
        return "";
    } catch (const LauncherError& error) {
        EXPECT_EQ(error.message(), "tesmo Apps cannot find your home folder.");
        return error.detail();
    }
}

} // namespace

TEST(UserFoldersTest, AnUnsetOrEmptyHomeIsTheUsersEntryInThePasswordDatabase) {
    const std::string entry = passwordDatabaseHome();
    if (entry.empty() || fs::path(entry).lexically_normal() == "/") {
        GTEST_SKIP() << "this user has no home in the password database";
    }
    const std::optional<std::string> homes[] = {std::nullopt, std::string()};
    for (const std::optional<std::string>& home : homes) {
        SCOPED_TRACE(home ? "empty" : "unset");
        const Environment environment;
        Environment::set("HOME", home);
        const UserFolders folders = UserFolders::standard();
        EXPECT_EQ(folders.home, fs::path(entry).lexically_normal());
        EXPECT_EQ(folders.data, folders.home / ".local/share");
        EXPECT_EQ(folders.config, folders.home / ".config");
        EXPECT_EQ(folders.cache, folders.home / ".cache");
        // The rest of the process, Qt and the programs it starts, reads the same home.
        settleHome();
        EXPECT_EQ(std::string(std::getenv("HOME")), folders.home.string());
    }
}

TEST(UserFoldersTest, ARelativeHomeOrTheRootIsRefusedWithItsReason) {
    struct Case {
        const char* home;
        const char* detail;
    };
    const Case cases[] = {
        {"home/user", "HOME is \"home/user\", not an absolute path"},
        {".", "HOME is \".\", not an absolute path"},
        {"/", "the home folder would be \"/\", the root of the file system"},
        {"//./", "the home folder would be \"//./\", the root of the file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        const Environment environment;
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(refusal(), c.detail);
        // HOME stays as it was.
        EXPECT_THROW(settleHome(), LauncherError);
        EXPECT_EQ(std::string(std::getenv("HOME")), c.home);
    }
}

TEST(UserFoldersTest, XdgFoldersCountOnlyWhenAbsolute) {
    const Environment environment;
    ::setenv("HOME", "/home/user/", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    ::setenv("XDG_CONFIG_HOME", "config", 1);
    ::setenv("XDG_CACHE_HOME", "", 1);
    const UserFolders folders = UserFolders::standard();
    EXPECT_EQ(folders.home, "/home/user/");
    EXPECT_EQ(folders.data, "/data");
    EXPECT_EQ(folders.config, "/home/user/.config");
    EXPECT_EQ(folders.cache, "/home/user/.cache");
}

} // namespace tesmo
