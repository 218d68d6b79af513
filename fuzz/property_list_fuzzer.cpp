// Info.plist files as they come out of a downloaded archive: XML or binary property lists,
// read as the installer reads them, then asked for the keys it needs.
#include "platform/property_list.h"

#include <cstddef>
#include <cstdint>

using namespace tesmo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<PropertyList> list = PropertyList::parse(bytes);
    if (!list) {
        return 0;
    }
    for (const std::string_view key :
         {"CFBundleIdentifier", "CFBundleExecutable", "CFBundleShortVersionString",
          "CFBundleVersion", "LSMinimumSystemVersion", ""}) {
        if (const std::optional<std::string> text = list->text(key)) {
            // Touch every byte, so that a value reaching past its buffer is reported.
            volatile std::size_t sum = 0;
            for (const char c : *text) {
                sum = sum + static_cast<unsigned char>(c);
            }
        }
    }
    return 0;
}
