#include "commands.h"

#include "catalog/release_trust.h"

#include <iostream>

namespace tesmo::tool {

int trustCommand(Arguments& arguments) {
    arguments.finish();
    const ReleaseTrust& trust = ReleaseTrust::builtIn();
    std::cout << "host: " << trust.host << '\n';
    // One line per trusted catalog key, in the order the build lists them.
    for (const std::string& key : trust.publicKeys) {
        std::cout << "public-key: " << key << '\n';
    }
    std::cout << "certificate: " << trust.certificate << '\n';
    return 0;
}

} // namespace tesmo::tool
