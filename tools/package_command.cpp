/*
 * Packs a bundle folder into a release archive and reports the digest and size read back from the
 * written file, for the package command and for other callers of packageBundle.
 */
#include "commands.h"

#include "archive/zip_writer.h"
#include "platform/file_system.h"
#include "platform/scope_exit.h"
#include "platform/sha256.h"

#include <iostream>
#include <unistd.h>

namespace tesmo::tool {

PackagedArchive packageBundle(const std::filesystem::path& bundle,
                              const std::filesystem::path& out) {
    // Runs before the guard exists: if this throws because out is already taken, the file there is
    // not unlinked.
    writeReleaseArchive(bundle, out);
    // An archive whose digest cannot be told is not handed out.
    ScopeExit removeArchive([&] { ::unlink(out.c_str()); });
    PackagedArchive archive{sha256File(out), fileSize(out)};
    removeArchive.dismiss();
    return archive;
}

int packageCommand(Arguments& arguments) {
    const std::filesystem::path out = arguments.requiredOption("--out");
    const std::filesystem::path bundle = arguments.positional("BUNDLE_DIR");
    arguments.finish();
    const PackagedArchive archive = packageBundle(bundle, out);
    std::cout << "sha256 " << archive.sha256 << "\nbytes " << archive.bytes << '\n';
    return 0;
}

} // namespace tesmo::tool
