#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tesmo {

// Patches of one file against another: a Zstandard frame compressed with the old file as its
// prefix, so that whatever the new file shares with the old costs a reference.

// The largest window a patch may ask for to turn base into a file of size bytes: the
// smallest power of two that covers the larger of the two (at least 1 KiB). A frame that asks
// for more is refused before it is decoded, so a patch never costs more memory than the
// files it joins.
std::uint64_t patchWindowBound(std::uint64_t baseSize, std::uint64_t size);

// A patch that turns base into target, compressed at level (1 to 19) with a window that
// covers both.
std::string makePatch(std::span<const unsigned char> base, std::span<const unsigned char> target,
                      int level);

// Writes into out the file that patch makes of base: exactly out.size() bytes, the size that
// the patch's frame must declare. Throws LauncherError "The update's delta could not be
// applied." with a detail (a frame that is not one whole frame, declares another size, asks
// for a window beyond patchWindowBound, or does not decode to exactly out.size() bytes).
void applyPatch(std::span<const unsigned char> base, std::span<const unsigned char> patch,
                std::span<unsigned char> out);

} // namespace tesmo
