// Reads an Info.plist as the installer does, a given number of times, and prints the seconds
// of one reading (the median) and its CFBundleIdentifier, for the property-list benchmark.
#include "platform/property_list.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: plist_read FILE TIMES\n");
        return 2;
    }
    const int times = std::max(1, std::atoi(argv[2]));
    std::vector<double> seconds;
    std::optional<tesmo::PropertyList> list;
    for (int i = 0; i < times; ++i) {
        const auto start = std::chrono::steady_clock::now();
        list = tesmo::PropertyList::read(argv[1]);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!list) {
        std::fprintf(stderr, "%s: unreadable\n", argv[1]);
        return 1;
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("%.6f %s\n", seconds[seconds.size() / 2],
                list->text("CFBundleIdentifier").value_or("").c_str());
    return 0;
}
