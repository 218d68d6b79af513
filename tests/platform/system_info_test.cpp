#include "platform/system_info.h"

#include "temporary_directory.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

namespace tesmo {

namespace {

TEST(SystemInfo, MajorVersionIsTheLeadingNumberOfTheKernelRelease) {
    struct Case {
        const char* release;
        int major;
    };
    const Case cases[] = {
        {"6.1.0-18-amd64", 6}, {"5.15.0-105-generic", 5},
        {"10.0", 10},          {"7", 7},
        {"4-rc1", 4},          {"", 0},
        {"v6.1", 0},           {"-6.1", 0},
        {"99999999999.1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        EXPECT_EQ(majorVersionOfRelease(c.release), c.major);
    }
}

TEST(SystemInfo, RunningSystemVersionComesFromTheKernelRelease) {
    const std::string release = test::readFile("/proc/sys/kernel/osrelease");
    const int major = std::stoi(release);
    EXPECT_GT(major, 0);
    EXPECT_EQ(systemMajorVersion(), major);
}

TEST(SystemInfo, ArchitectureIsTheCatalogsNameForTheMachine) {
    utsname names{};
    ASSERT_EQ(::uname(&names), 0);
    const std::string machine = names.machine;
    const std::string expected = machine == "aarch64" ? "arm64" : machine;
    EXPECT_EQ(buildArchitecture(), expected);
}

} // namespace

} // namespace tesmo
