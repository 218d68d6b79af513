// Updates an installed app from the release host as the launcher does (through the release's
// delta when the installed build has one, else its archive) and prints which one served and
// the peak of the process's anonymous memory in KiB. File pages mapped from disk are not
// anonymous memory, so they are not counted.
//
// delta_update ROOT TEMPORARY RELEASE-JSON CERTIFICATE HOST CA-FILE CONNECT-TO
#include "catalog/catalog_format.h"
#include "installer/installer.h"
#include "platform/json_reader.h"
#include "platform/read_file.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

namespace {

// RssAnon of /proc/self/status, in KiB.
long anonymousKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("RssAnon:")) {
            return std::stol(line.substr(8));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::cerr << "usage: delta_update ROOT TEMPORARY RELEASE-JSON CERTIFICATE HOST CA-FILE "
                     "CONNECT-TO\n";
        return 2;
    }
    std::atomic<bool> done = false;
    std::atomic<long> peak = 0;
    std::thread sampler([&] {
        while (!done) {
            peak = std::max(peak.load(), anonymousKiB());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    int status = 0;
    std::string served;
    try {
        tesmo::InstallerOptions options;
        options.temporary = argv[2];
        options.trust.certificate = argv[4];
        options.trust.host = argv[5];
        options.transport.extraCAFile = argv[6];
        options.transport.connectTo = {argv[7]};
        const tesmo::Release release = tesmo::readRelease(
            tesmo::parseJson(tesmo::readAtMost(argv[3], tesmo::Catalog::maximumSize)), "");
        const tesmo::Installer installer(argv[1], options);
        const tesmo::Prepared prepared = installer.prepare(release, {}, {});
        installer.install(prepared);
        prepared.discard();
        served = prepared.deltaFrom ? "delta" : "archive";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        status = 1;
    }
    done = true;
    sampler.join();
    if (status == 0) {
        std::cout << served << ' ' << std::max(peak.load(), anonymousKiB()) << '\n';
    }
    return status;
}
