#include "commands.h"

#include "catalog/catalog.h"
#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "installer/installer.h"
#include "platform/json_reader.h"
#include "platform/read_file.h"

#include <iostream>

namespace tesmo::tool {

void checkCertificateOption(const std::string& certificate) {
    if (certificate.size() != 40 ||
        certificate.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
        throw UsageError("--certificate takes the 40 hexadecimal digits of a SHA-1");
    }
}

int installCommand(Arguments& arguments) {
    const std::string releasePath = arguments.requiredOption("--release");
    const std::string root = arguments.requiredOption("--root");
    const std::string certificate =
        arguments.option("--certificate").value_or(ReleaseTrust::builtIn().certificate);
    const std::string archive = arguments.positional("ARCHIVE");
    arguments.finish();
    checkCertificateOption(certificate);
    if (root.empty()) {
        throw UsageError("--root takes the folder to install into");
    }

    // A release is one member of a catalog, so a catalog's limit bounds it too.
    const Release release =
        readRelease(parseJson(readAtMost(releasePath, Catalog::maximumSize)), "");
    const Installer installer(root, certificate);
    const Prepared prepared = installer.prepareLocal(archive, release);
    try {
        installer.install(prepared);
    } catch (...) {
        prepared.discard();
        throw;
    }
    prepared.discard();
    std::cout << "installed " << release.app.rawValue() << ' '
              << nlohmann::json(release.version).dump() << " build " << release.build << " at "
              << installer.installLocation(release.app).string() << '\n';
    return 0;
}

} // namespace tesmo::tool
