#include "platform/opened_library.h"

#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace tesmo {
namespace {

TEST(OpenedLibrary, FindsAFunctionThatWorksLikeTheLinkedOne) {
    const OpenedLibrary library("libc.so.6");
    decltype(&std::strlen) length = nullptr;
    library.resolve("strlen", length);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("seven c"), 7U);
}

TEST(OpenedLibrary, AMissingLibraryOrFunctionIsNamedInTheError) {
    struct Case {
        const char* library;
        const char* function;
        std::string expected;
    };
    const Case cases[] = {
        {"libtesmo-absent.so.0", "strlen", "cannot load libtesmo-absent.so.0: "},
        {"libc.so.6", "tesmo_absent_function", "cannot find tesmo_absent_function in libc.so.6"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.expected);
        try {
            const OpenedLibrary library(each.library);
            decltype(&std::strlen) function = nullptr;
            library.resolve(each.function, function);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).rfind(each.expected, 0), 0U) << error.what();
        }
    }
}

int attempts = 0;

// A function of the C library that cannot be found on the first attempt only, as one of a
// library that was missing and then installed.
struct LateFunctions {
    static constexpr char soname[] = "libc.so.6";
    void resolveFrom(const OpenedLibrary& library) {
        ++attempts;
        library.resolve(attempts == 1 ? "tesmo_absent_function" : "strlen", length);
    }

    decltype(&std::strlen) length = nullptr;
};

TEST(FunctionsOnFirstUse, AFailedOpenIsTriedAgainAndASuccessfulOneIsKept) {
    EXPECT_THROW(functionsOnFirstUse<LateFunctions>(), std::runtime_error);
    const LateFunctions& first = functionsOnFirstUse<LateFunctions>();
    ASSERT_NE(first.length, nullptr);
    EXPECT_EQ(first.length("four"), 4U);
    const LateFunctions& again = functionsOnFirstUse<LateFunctions>();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(attempts, 2);
}

} // namespace
} // namespace tesmo
