#include "platform/remove_tree.h"
#include "temporary_directory.h"

#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

constexpr uid_t nobody = 65534;

// Runs body as an ordinary user, for whom folder modes count: directly when the tests run as
// one, else in a child process that hands the paths owned to nobody and becomes nobody.
// Answers what body answered.
bool asOrdinaryUser(const std::vector<fs::path>& owned, const std::function<bool()>& body) {
    if (::geteuid() != 0) {
        return body();
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (child == 0) {
        for (const fs::path& path : owned) {
            if (::lchown(path.c_str(), nobody, nobody) != 0) {
                ::_exit(2);
            }
        }
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            ::_exit(2);
        }
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2) {
        ADD_FAILURE() << "could not run as nobody";
        return false;
    }
    return WEXITSTATUS(status) == 0;
}

void makeFolder(const fs::path& path, unsigned mode) {
    fs::create_directory(path);
    fs::permissions(path, fs::perms(mode));
}

} // namespace

TEST(RemoveTree, RemovesReadOnlyAndClosedFoldersAndDeepTreesAsTheirOwner) {
    test::TemporaryDirectory directory;
    // nobody must reach the work folder; it is its own.
    fs::permissions(directory.path(), fs::perms(0711));
    const fs::path work = directory / "work";
    fs::create_directory(work);
    const fs::path outside = work / "outside";
    fs::create_directory(outside);
    test::writeFile(outside / "kept", "kept");

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"nothing there",
         [](const fs::path&) {
         }},
        {"a file",
         [](const fs::path& tree) {
             test::writeFile(tree, "x");
         }},
        {"read-only folders",
         [](const fs::path& tree) {
             fs::create_directories(tree / "Contents/Resources");
             test::writeFile(tree / "Contents/Resources/a", "a");
             test::writeFile(tree / "Contents/b", "b");
             fs::permissions(tree / "Contents/Resources", fs::perms(0555));
             fs::permissions(tree / "Contents", fs::perms(0555));
             fs::permissions(tree, fs::perms(0555));
         }},
        {"folders without any permission",
         [](const fs::path& tree) {
             fs::create_directories(tree / "closed/inner");
             test::writeFile(tree / "closed/inner/a", "a");
             test::writeFile(tree / "closed/b", "b");
             fs::permissions(tree / "closed/inner", fs::perms(0));
             fs::permissions(tree / "closed", fs::perms(0));
         }},
        {"a link to a folder elsewhere",
         [&](const fs::path& tree) {
             fs::create_directory(tree);
             fs::create_directory_symlink(outside, tree / "link");
             makeFolder(tree / "sealed", 0);
         }},
        {"a chain of 1,500 read-only folders",
         [](const fs::path& tree) {
             // Deeper than a process may hold folders open at once.
             fs::create_directory(tree);
             int folder = ::open(tree.c_str(), O_RDONLY | O_DIRECTORY);
             for (int level = 0; level < 1500 && folder >= 0; ++level) {
                 ::mkdirat(folder, "d", 0755);
                 const int inner = ::openat(folder, "d", O_RDONLY | O_DIRECTORY);
                 ::fchmod(folder, 0555);
                 ::close(folder);
                 folder = inner;
             }
             ::close(folder);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tree is made by the user who removes it, as an extraction would.
        const fs::path tree = work / "tree";
        EXPECT_TRUE(asOrdinaryUser({work, outside, outside / "kept"}, [&] {
            c.make(tree);
            return removeTree(tree);
        }));
        EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
        EXPECT_EQ(test::readFile(outside / "kept"), "kept");
    }
}

TEST(RemoveTree, PassesOverWhatItCannotRemoveAndRemovesTheRest) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs a folder of another user";
    }
    // A folder of root inside nobody's tree: nobody can neither open it up nor empty it.
    test::TemporaryDirectory directory;
    fs::permissions(directory.path(), fs::perms(0711));
    const fs::path work = directory / "work";
    fs::create_directories(work / "tree/a");
    fs::create_directories(work / "tree/z");
    test::writeFile(work / "tree/a/file", "a");
    test::writeFile(work / "tree/z/file", "z");
    makeFolder(work / "tree/rooted", 0700);
    test::writeFile(work / "tree/rooted/file", "root's");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (const char* path :
             {"", "/tree", "/tree/a", "/tree/a/file", "/tree/z", "/tree/z/file"}) {
            if (::lchown((work.string() + path).c_str(), nobody, nobody) != 0) {
                ::_exit(2);
            }
        }
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            ::_exit(2);
        }
        ::_exit(removeTree(work / "tree") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(fs::exists(work / "tree/a"));
    EXPECT_FALSE(fs::exists(work / "tree/z"));
    EXPECT_EQ(test::readFile(work / "tree/rooted/file"), "root's");
}

} // namespace tesmo
