/*
 * Puts one URL through the catalog's release address rule and prints the verdict.
 */
#include "commands.h"

#include "catalog/catalog.h"

#include <iostream>

namespace tesmo::tool {

int urlCheckCommand(Arguments& arguments) {
    const std::string url = arguments.positional("URL");
    arguments.finish();
    if (Catalog::safeReleaseURL(url)) {
        std::cout << "accepted\n";
        return 0;
    }
    // A refusal is a normal result: it returns 1 and throws nothing.
    std::cout << "refused\n";
    return 1;
}

} // namespace tesmo::tool
