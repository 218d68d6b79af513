#include "download/curl_library.h"

#include "process.h"
#include "temporary_directory.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <unistd.h>

namespace tesmo {
namespace {

TEST(CurlLibrary, EveryListedFunctionIsFoundInTheLibraryThatTheProgramDoesNotLink) {
    // Linked, libcurl would answer from the program's own scope; opened, it answers only
    // through its handle.
    EXPECT_EQ(::dlsym(RTLD_DEFAULT, "curl_easy_init"), nullptr)
        << "this test program links libcurl, so it cannot tell what the list finds";
    const CurlLibrary& curl = libcurl();
    void* library = ::dlopen(CurlLibrary::soname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    struct Listed {
        const char* name;
        void* found;
    };
#define TESMO_LISTED(name) Listed{TESMO_FUNCTION_NAME(name), reinterpret_cast<void*>(curl.name)},
    const Listed listed[] = {TESMO_CURL_FUNCTIONS(TESMO_LISTED)};
#undef TESMO_LISTED
    for (const Listed& each : listed) {
        SCOPED_TRACE(each.name);
        EXPECT_NE(each.found, nullptr);
        EXPECT_EQ(each.found, ::dlsym(library, each.name));
    }
    ::dlclose(library);
}

// The file that the dynamic linker loads for libcurl's soname.
std::string curlFile() {
    void* library = ::dlopen(CurlLibrary::soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return {};
    }
    link_map* map = nullptr;
    std::string file;
    char resolved[PATH_MAX];
    if (::dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 &&
        ::realpath(map->l_name, resolved) != nullptr) {
        file = resolved;
    }
    ::dlclose(library);
    return file;
}

TEST(CurlLibrary, ALibcurlThatCannotBeLoadedIsItsOwnFailureAndNoCrash) {
    // The library is hidden from the tool alone, by an empty file mounted over it in a mount
    // namespace of its own, which only a privileged user can make.
    if (::geteuid() != 0 || test::runProcess({"unshare", "-m", "true"}).exitCode != 0) {
        GTEST_SKIP() << "cannot make a mount namespace here";
    }
    const std::string library = curlFile();
    ASSERT_FALSE(library.empty());
    const test::TemporaryDirectory folder;
    const std::string script = "mount --bind /dev/null \"$1\" && shift && exec \"$@\"";
    const test::ProcessResult result =
        test::runProcess({"unshare", "-m", "sh", "-c", script, "sh", library, TESMO_RELEASE_TOOL,
                          "fetch", "https://127.0.0.1:9/catalog.json", "--out",
                          (folder / "catalog.json").string(), "--limit", "100"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1),
              "The download library libcurl could not be loaded.\n");
    EXPECT_NE(result.err.find(CurlLibrary::soname), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
}

} // namespace
} // namespace tesmo
