#include "platform/opened_library.h"

#include "platform/launcher_error.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

// A macro that renames a function, as a library's header may: the list below names the macro,
// and the function is found under the name it expands to.
#define tesmo_test_length_alias strlen

namespace tesmo {
namespace {

TEST(OpenedLibrary, FindsAFunctionThatWorksLikeTheLinkedOne) {
    const OpenedLibrary library("libc.so.6", "The C library could not be loaded.");
    decltype(&std::strlen) length = nullptr;
    library.resolve("strlen", length);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("seven c"), 7U);
}

TEST(OpenedLibrary, AMissingLibraryOrFunctionIsItsOwnFailureWithTheReasonInItsDetail) {
    struct Case {
        const char* library;
        const char* function;
        std::string detailStart;
    };
    const Case cases[] = {
        {"libtesmo-absent.so.0", "strlen", "libtesmo-absent.so.0: cannot open shared object file"},
        {"libc.so.6", "tesmo_absent_function", "libc.so.6 has no function tesmo_absent_function"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.detailStart);
        try {
            const OpenedLibrary library(each.library, "The test library could not be loaded.");
            decltype(&std::strlen) function = nullptr;
            library.resolve(each.function, function);
            ADD_FAILURE() << "no error";
        } catch (const LibraryError& error) {
            EXPECT_STREQ(error.what(), "The test library could not be loaded.");
            EXPECT_EQ(error.detail().rfind(each.detailStart, 0), 0U) << error.detail();
        }
    }
}

// clang-format off
#define TESMO_TEST_FUNCTIONS(function) \
    function(tesmo_test_length_alias)  \
    function(labs)
// clang-format on

struct AliasedFunctions {
    static constexpr char soname[] = "libc.so.6";
    static constexpr char unloadable[] = "The C library could not be loaded.";
    TESMO_OPENED_FUNCTIONS(TESMO_TEST_FUNCTIONS)
};

TEST(OpenedFunctions, AFunctionNamedThroughAMacroIsFoundUnderTheNameItExpandsTo) {
    // A name taken before expansion would look for "tesmo_test_length_alias" and fail.
    AliasedFunctions functions;
    functions.resolveFrom(OpenedLibrary(AliasedFunctions::soname, AliasedFunctions::unloadable));
    ASSERT_NE(functions.strlen, nullptr);
    EXPECT_EQ(functions.strlen("four"), 4U);
    EXPECT_EQ(functions.labs(-3), 3);
    EXPECT_STREQ(TESMO_FUNCTION_NAME(tesmo_test_length_alias), "tesmo_test_length_alias");
}

int attempts = 0;

// A function of the C library that cannot be found on the first attempt only, as one of a
// library that was missing and then installed.
struct LateFunctions {
    static constexpr char soname[] = "libc.so.6";
    static constexpr char unloadable[] = "The C library could not be loaded.";
    void resolveFrom(const OpenedLibrary& library) {
        ++attempts;
        library.resolve(attempts == 1 ? "tesmo_absent_function" : "strlen", length);
    }

    decltype(&std::strlen) length = nullptr;
};

TEST(FunctionsOnFirstUse, AFailedOpenIsTriedAgainAndASuccessfulOneIsKept) {
    EXPECT_THROW(functionsOnFirstUse<LateFunctions>(), LibraryError);
    const LateFunctions& first = functionsOnFirstUse<LateFunctions>();
    ASSERT_NE(first.length, nullptr);
    EXPECT_EQ(first.length("four"), 4U);
    const LateFunctions& again = functionsOnFirstUse<LateFunctions>();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(attempts, 2);
}

int starts = 0;

// Functions whose start fails once, as a library whose global set-up ran out of memory.
struct FunctionsThatStartLate {
    static constexpr char soname[] = "libc.so.6";
    static constexpr char unloadable[] = "The C library could not be loaded.";
    TESMO_OPENED_FUNCTIONS(TESMO_TEST_FUNCTIONS)
    void start() const {
        if (++starts == 1) {
            throw LauncherError("The C library could not be started.");
        }
    }
};

TEST(FunctionsOnFirstUse, AFailedStartKeepsNothingAndIsTriedAgain) {
    EXPECT_THROW(functionsOnFirstUse<FunctionsThatStartLate>(), LauncherError);
    EXPECT_EQ(functionsOnFirstUse<FunctionsThatStartLate>().labs(-2), 2);
    functionsOnFirstUse<FunctionsThatStartLate>();
    EXPECT_EQ(starts, 2);
}

} // namespace
} // namespace tesmo
