// A run killed with its workspace full: prepares a release from its archive and is killed
// right after, so that nothing removes the workspace on its way out. A program of its own,
// because the suite's process runs threads, which a fork would leave behind half-way.
//
// prepare_and_die TEMPORARY ARCHIVE RELEASE-JSON CERTIFICATE
#include "catalog/catalog_format.h"
#include "installer/installer.h"
#include "platform/json_reader.h"

#include <csignal>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: prepare_and_die TEMPORARY ARCHIVE RELEASE-JSON CERTIFICATE\n";
        return 2;
    }
    try {
        tesmo::InstallerOptions options;
        options.temporary = argv[1];
        options.trust.certificate = argv[4];
        const tesmo::Release release = tesmo::readRelease(tesmo::parseJson(argv[3]), "");
        tesmo::Installer(options.temporary.parent_path() / "Applications", options)
            .prepareLocal(argv[2], release);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::raise(SIGKILL);
    return 1;
}
