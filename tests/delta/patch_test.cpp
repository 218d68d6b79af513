/*
 * Checks makePatch and applyPatch together, then applyPatch alone against frames that break its
 * rules. Most of the frames come from makePatch, whole or altered, while rawFrame writes headers
 * with a chosen window or no declared size. The output buffer is sized before each call, and its
 * size is what the frame's declared size must equal.
 */
#include "delta/delta_format.h"
#include "delta/patch.h"
#include "platform/launcher_error.h"

#include <gtest/gtest.h>
#include <random>

namespace tesmo {

namespace {

using Bytes = std::vector<unsigned char>;

Bytes randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(random());
    }
    return bytes;
}

// A frame written by hand: a header asking for a window of 2^windowLog bytes, declaring the
// target's size or none, and the target in one raw block (at most 128 KiB).
Bytes rawFrame(const Bytes& target, int windowLog, bool declareSize = true) {
    Bytes out = {0x28, 0xB5, 0x2F, 0xFD};
    out.push_back(declareSize ? 0x80 : 0x00); // four bytes of size, or none; no checksum
    // The upper five bits hold the exponent above 10 and the lower three a fraction, left at zero.
    // A windowLog of 27 gives 17 << 3 = 0x88, a window of 2^27 = 134,217,728 bytes.
    out.push_back(static_cast<unsigned char>((windowLog - 10) << 3));
    if (declareSize) {
        for (int shift = 0; shift < 32; shift += 8) {
            // Lowest byte first: a target of 65,536 bytes is written as 00 00 01 00.
            out.push_back(static_cast<unsigned char>(target.size() >> shift));
        }
    }
    // Bit 0 marks the last block, bits 1 and 2 are zero for a raw one, and the size starts at bit
    // 3. For 65,536 bytes this is 0x080001, written as 01 00 08.
    const auto header = static_cast<std::uint32_t>(target.size() << 3 | 1); // last, raw
    for (int shift = 0; shift < 24; shift += 8) {
        out.push_back(static_cast<unsigned char>(header >> shift));
    }
    out.insert(out.end(), target.begin(), target.end());
    return out;
}

// out must already have the target's size, because applyPatch fills it and does not choose its
// length.
std::string applied(const Bytes& base, const Bytes& patch, Bytes& out) {
    try {
        applyPatch(base, patch, out);
        return "applied";
    } catch (const LauncherError& error) {
        EXPECT_EQ(error.message(), deltaFailure);
        return error.detail();
    }
}

} // namespace

TEST(Patch, TurnsTheBaseIntoTheTargetAndCostsLittleForASmallChange) {
    const Bytes base = randomBytes(1 << 20, 1);
    Bytes target = base;
    // One per cent of the bytes changed in a few runs, and a tail added.
    for (std::size_t run = 0; run < 4; ++run) {
        const Bytes noise = randomBytes(2600, static_cast<unsigned>(run + 7));
        // Four runs of 2,600 bytes, at 0, 200,000, 400,000 and 600,000, replace 10,400 bytes in
        // place.
        std::copy(noise.begin(), noise.end(), target.begin() + static_cast<long>(run * 200'000));
    }
    const Bytes tail = randomBytes(1000, 99);
    target.insert(target.end(), tail.begin(), tail.end());
    const std::string patch = makePatch(base, target, 19);
    // The limit is 1,049,576 / 50 = 20,991 bytes, against 11,400 of new random data, so a patch
    // that failed to reuse the base would be far too large.
    EXPECT_LT(patch.size(), target.size() / 50);
    Bytes out(target.size());
    EXPECT_EQ(applied(base, Bytes(patch.begin(), patch.end()), out), "applied");
    EXPECT_EQ(out, target);
    // From nothing, and to nothing.
    const std::string fromEmpty = makePatch({}, tail, 3);
    Bytes outTail(tail.size());
    EXPECT_EQ(applied({}, Bytes(fromEmpty.begin(), fromEmpty.end()), outTail), "applied");
    EXPECT_EQ(outTail, tail);
    const std::string toEmpty = makePatch(tail, {}, 3);
    Bytes none;
    EXPECT_EQ(applied(tail, Bytes(toEmpty.begin(), toEmpty.end()), none), "applied");
}

TEST(Patch, RefusesFramesBeyondTheirBoundsBeforeWritingPastThem) {
    const Bytes base = randomBytes(64 << 10, 2);
    Bytes target = base;
    target[100] ^= 1;
    const std::string made = makePatch(base, target, 3);
    const Bytes patch(made.begin(), made.end());
    // The three results fit the larger of the two sizes, rounded up to a power of two and never
    // below 1,024: 65,536 is one already, 20 is raised to the minimum, and 300,000 lies between
    // 2^18 and 2^19 = 524,288.
    EXPECT_EQ(patchWindowBound(base.size(), target.size()), 64U << 10);
    EXPECT_EQ(patchWindowBound(10, 20), 1024U);
    EXPECT_EQ(patchWindowBound(100'000, 300'000), 512U << 10);
    struct Case {
        const char* name;
        Bytes patch;
        std::size_t outSize;
        const char* detail; // the start of the refusal, or "applied"
    };
    // Each half is a valid frame, and Zstandard decoders commonly accept frames in a row, so the
    // patch code has to insist on a single one.
    Bytes twice = patch;
    twice.insert(twice.end(), patch.begin(), patch.end());
    // The raw frames carry the same target, so the window or the absent size is all that sets them
    // apart. A windowLog of 16 asks for 65,536 bytes, exactly the bound, and must still pass.
    const Case cases[] = {
        {"the patch as made", patch, target.size(), "applied"},
        {"a declared size past the output", patch, target.size() - 1, "a patch declares"},
        {"a declared size short of the output", patch, target.size() + 1, "a patch declares"},
        {"no declared size", rawFrame(target, 16, false), target.size(),
         "a patch declares no size"},
        {"a window beyond the bound", rawFrame(target, 27), target.size(),
         "a patch asks for a window of 134217728 bytes"},
        {"a window within the bound", rawFrame(target, 16), target.size(), "applied"},
        {"two frames", twice, target.size(), "a patch is not exactly one"},
        {"cut short", Bytes(patch.begin(), patch.end() - 3), target.size(),
         "a patch is not exactly one"},
        {"no frame", randomBytes(100, 5), target.size(), "a patch is not a Zstandard frame"},
        {"empty", {}, target.size(), "a patch is not a Zstandard frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes out(c.outSize);
        const std::string result = applied(base, c.patch, out);
        EXPECT_TRUE(result.starts_with(c.detail)) << result;
        // Made a string_view because == on two const char pointers would compare addresses and not
        // text.
        if (std::string_view(c.detail) == "applied") {
            EXPECT_EQ(out, target);
        }
    }
    // Another base: the frame decodes, but not to the target, which the caller's digest
    // catches; or it fails to decode.
    Bytes out(target.size());
    // As long as the real base, so only the contents differ and no size check can give the mistake
    // away.
    const Bytes other = randomBytes(base.size(), 3);
    const std::string result = applied(other, patch, out);
    EXPECT_TRUE(result == "applied" ? out != target : result.starts_with("a patch does not"))
        << result;
}

} // namespace tesmo
