// A run killed at one step of an update: prepares a release from the release host (through
// its delta when the installed build has one), installs it, and is killed at the step named,
// so that nothing cleans up on its way out. A program of its own, because the suite's process
// runs threads, which a fork would leave behind half-way.
//
// update_and_die ROOT TEMPORARY PARTIAL RELEASE-JSON CERTIFICATE HOST CA-FILE CONNECT-TO STEP
// STEP: "bytes=N" once N bytes have come, "prepared" once the new app is built and verified,
// "installed" once it is in place, "ms=T" after T milliseconds, wherever the update is then.
#include "catalog/catalog_format.h"
#include "installer/installer.h"
#include "platform/json_reader.h"

#include <chrono>
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 10) {
        std::cerr << "usage: update_and_die ROOT TEMPORARY PARTIAL RELEASE-JSON CERTIFICATE HOST "
                     "CA-FILE CONNECT-TO STEP\n";
        return 2;
    }
    const std::string step = argv[9];
    const auto number = [&](std::size_t prefix) {
        return std::stoll(step.substr(prefix));
    };
    if (step.starts_with("ms=")) {
        std::thread([milliseconds = number(3)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            std::raise(SIGKILL);
        }).detach();
    }
    const std::int64_t killAt = step.starts_with("bytes=") ? number(6) : -1;
    try {
        tesmo::InstallerOptions options;
        options.temporary = argv[2];
        options.partialFolder = argv[3];
        options.trust.certificate = argv[5];
        options.trust.host = argv[6];
        options.transport.extraCAFile = argv[7];
        options.transport.connectTo = {argv[8]};
        const tesmo::Release release = tesmo::readRelease(tesmo::parseJson(argv[4]), "");
        const tesmo::Installer installer(argv[1], options);
        const tesmo::Prepared prepared =
            installer.prepare(release,
                              [killAt](std::int64_t written, std::int64_t) {
                                  if (killAt >= 0 && written >= killAt) {
                                      std::raise(SIGKILL);
                                  }
                              },
                              {});
        if (step == "prepared") {
            std::raise(SIGKILL);
        }
        installer.install(prepared);
        if (step == "installed") {
            std::raise(SIGKILL);
        }
        prepared.discard();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
