// Delta manifests and patches as they arrive inside a delta from the network. The first byte
// picks the reader: a manifest, which is read and, when accepted, must read back the same
// from its own text; or a patch, applied to a fixed base into an output of the size that the
// next two bytes give, which may fail only with the delta's own refusal.
#include "delta/delta_format.h"
#include "delta/patch.h"
#include "platform/launcher_error.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace tesmo;

namespace {

std::vector<unsigned char> fixedBase() {
    std::vector<unsigned char> base(4096);
    std::uint32_t state = 2463534242;
    for (unsigned char& byte : base) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<unsigned char>(state % 7 == 0 ? state : 'a' + state % 4);
    }
    return base;
}

void readManifest(std::string_view text) {
    try {
        const DeltaManifest manifest = readDeltaManifest(text);
        if (readDeltaManifest(writeDeltaManifest(manifest)) != manifest) {
            __builtin_trap();
        }
    } catch (const LauncherError&) {
    }
}

void applyTo(const unsigned char* data, std::size_t size) {
    static const std::vector<unsigned char> base = fixedBase();
    if (size < 2) {
        return;
    }
    std::vector<unsigned char> out(static_cast<std::size_t>(data[0] | data[1] << 8));
    try {
        applyPatch(base, {data + 2, size - 2}, out);
    } catch (const LauncherError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    if (data[0] % 2 == 0) {
        readManifest({reinterpret_cast<const char*>(data + 1), size - 1});
    } else {
        applyTo(data + 1, size - 1);
    }
    return 0;
}
