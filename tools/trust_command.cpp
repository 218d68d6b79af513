#include "commands.h"

#include "catalog/release_trust.h"

#include <iostream>

namespace tesmo::tool {

int trustCommand(Arguments& arguments) {
    arguments.finish();
    const ReleaseTrust& trust = ReleaseTrust::builtIn();
    std::cout << "host: " << trust.host << '\n'
              << "public-key: " << trust.publicKey << '\n'
              << "certificate: " << trust.certificate << '\n';
    return 0;
}

} // namespace tesmo::tool
