#include "commands.h"

#include "catalog/release_trust.h"
#include "installer/installer.h"

#include <iostream>

namespace tesmo::tool {

int recoverCommand(Arguments& arguments) {
    const std::string root = arguments.requiredOption("--root");
    const std::string certificate =
        arguments.option("--certificate").value_or(ReleaseTrust::builtIn().certificate);
    arguments.finish();
    if (certificate.size() != 40 ||
        certificate.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
        throw UsageError("--certificate takes the 40 hexadecimal digits of a SHA-1");
    }
    if (root.empty()) {
        throw UsageError("--root takes the folder that apps are installed into");
    }
    bool acted = false;
    // Each action is printed as it is taken, so that the lines stand even when a later step
    // fails.
    Installer(root, certificate).recover([&](const std::string& action) {
        acted = true;
        std::cout << action << std::endl;
    });
    if (!acted) {
        std::cout << "nothing to recover\n";
    }
    return 0;
}

} // namespace tesmo::tool
