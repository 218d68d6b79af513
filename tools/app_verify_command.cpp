/*
 * Checks an app bundle against one release read from a JSON file and prints what was verified. The
 * success line and the 0 are reached only once verifyApp has returned; a failure leaves as an
 * exception.
 */
#include "commands.h"

#include "catalog/catalog.h"
#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "installer/installer.h"
#include "platform/json_reader.h"
#include "platform/read_file.h"

#include <iostream>

namespace tesmo::tool {

int appVerifyCommand(Arguments& arguments) {
    const std::string releasePath = arguments.requiredOption("--release");
    // A given --certificate replaces the built-in one; the two are not both accepted.
    const std::string certificate =
        arguments.option("--certificate").value_or(ReleaseTrust::builtIn().certificate);
    const std::string bundle = arguments.positional("BUNDLE");
    arguments.finish();
    checkCertificateOption(certificate);

    // A release is one member of a catalog, so a catalog's limit bounds it too.
    const Release release =
        readRelease(parseJson(readAtMost(releasePath, Catalog::maximumSize)), "");
    verifyApp(bundle, release, certificate);
    std::cout << "verified " << release.app.rawValue() << ' '
              << nlohmann::json(release.version).dump() << " build " << release.build << '\n';
    return 0;
}

} // namespace tesmo::tool
