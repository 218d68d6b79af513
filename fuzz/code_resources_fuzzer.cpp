// Code-signature manifests: the strict reader, and for every manifest it accepts, writing
// it out and reading it again, which must give the same manifest.
#include "codesign/code_resources.h"

#include <cstddef>
#include <cstdint>

using namespace tesmo::codesign;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<CodeResources> manifest = CodeResources::parse(bytes);
    if (!manifest) {
        return 0;
    }
    for (const CodeResources::File& file : manifest->files) {
        if (!validResourcePath(file.path) || file.mode > 07777 || file.sha256.size() != 64) {
            __builtin_trap();
        }
    }
    for (const CodeResources::Folder& folder : manifest->folders) {
        if (!validResourcePath(folder.path) || folder.mode > 07777) {
            __builtin_trap();
        }
    }
    if (CodeResources::parse(manifest->serialize()) != manifest) {
        __builtin_trap();
    }
    return 0;
}
