#include "commands.h"

#include "archive/zip_writer.h"
#include "platform/scope_exit.h"
#include "platform/sha256.h"

#include <iostream>
#include <unistd.h>

namespace tesmo::tool {

int packageCommand(Arguments& arguments) {
    const std::filesystem::path out = arguments.requiredOption("--out");
    const std::filesystem::path bundle = arguments.positional("BUNDLE_DIR");
    arguments.finish();

    writeReleaseArchive(bundle, out);
    // An archive whose digest cannot be told is not handed out.
    ScopeExit removeArchive([&] { ::unlink(out.c_str()); });
    const std::string digest = sha256File(out);
    const auto bytes = std::filesystem::file_size(out);
    removeArchive.dismiss();
    std::cout << "sha256 " << digest << "\nbytes " << bytes << '\n';
    return 0;
}

} // namespace tesmo::tool
