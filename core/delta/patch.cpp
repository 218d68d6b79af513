/*
 * Makes and applies patches as single Zstandard frames, with the old file as the prefix that
 * matches may point into. makePatch and applyPatch derive the window limit from the two file sizes
 * through patchWindowBound, so both sides arrive at the same value. applyPatch checks the frame's
 * type, extent, declared size and window before it decodes anything, and needs the same base that
 * the patch was made with.
 */
#include "delta/patch.h"

#include "delta/delta_format.h"
#include "platform/launcher_error.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>
#define ZSTD_STATIC_LINKING_ONLY // the frame header: its window and declared size
#include <zstd.h>

namespace tesmo {

namespace {

[[noreturn]] void refuse(const std::string& detail) {
    throw LauncherError(deltaFailureSentence(), "a patch " + detail);
}

// Exact only for a power of two, which patchWindowBound returns: 1024 gives 10.
unsigned windowLogOf(std::uint64_t window) {
    return static_cast<unsigned>(std::countr_zero(window));
}

struct FreeCompressor {
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};
struct FreeDecompressor {
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

// zstd returns sizes and error codes in the same size_t; ZSTD_isError tells them apart.
void check(std::size_t result, const char* step) {
    if (ZSTD_isError(result) != 0) {
        throw std::runtime_error(std::string(step) + ": " + ZSTD_getErrorName(result));
    }
}

} // namespace

std::uint64_t patchWindowBound(std::uint64_t baseSize, std::uint64_t size) {
    // For 3000 and 5000 bytes the larger, 5000, rounds up to 8192, a window log of 13.
    const std::uint64_t largest = std::max<std::uint64_t>({baseSize, size, 1024});
    return std::min(std::bit_ceil(largest), std::uint64_t{1} << ZSTD_WINDOWLOG_MAX);
}

std::string makePatch(std::span<const unsigned char> base, std::span<const unsigned char> target,
                      int level) {
    const std::unique_ptr<ZSTD_CCtx, FreeCompressor> context(ZSTD_createCCtx());
    if (!context) {
        throw std::bad_alloc();
    }
    const unsigned windowLog = windowLogOf(patchWindowBound(base.size(), target.size()));
    check(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level), "level");
    check(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, static_cast<int>(windowLog)),
          "window");
    // Long-distance matching finds the old file's runs far back in a large window.
    check(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_enableLongDistanceMatching, 1),
          "long-distance matching");
    // applyPatch refuses a frame that declares no size.
    check(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_contentSizeFlag, 1), "content size");
    check(ZSTD_CCtx_setPledgedSrcSize(context.get(), target.size()), "size");
    // The prefix is referenced, not copied, and holds for one frame only, so base must stay in
    // place until ZSTD_compress2 returns.
    if (!base.empty()) {
        check(ZSTD_CCtx_refPrefix(context.get(), base.data(), base.size()), "prefix");
    }
    // Room for the worst case, so that compression cannot run out of space; the string is cut to
    // the written length afterwards.
    std::string patch(ZSTD_compressBound(target.size()), '\0');
    const std::size_t written =
        ZSTD_compress2(context.get(), patch.data(), patch.size(), target.data(), target.size());
    check(written, "compression");
    patch.resize(written);
    return patch;
}

void applyPatch(std::span<const unsigned char> base, std::span<const unsigned char> patch,
                std::span<unsigned char> out) {
    ZSTD_frameHeader header{};
    // Zero means a complete header; a positive count asks for more input and an error code is
    // nonzero too, so both are refused. The type check turns away skippable frames.
    if (ZSTD_getFrameHeader(&header, patch.data(), patch.size()) != 0 ||
        header.frameType != ZSTD_frame) {
        refuse("is not a Zstandard frame");
    }
    // Trailing bytes and a cut-off frame both fail here, the latter because an error code comes
    // back instead of a size.
    if (ZSTD_findFrameCompressedSize(patch.data(), patch.size()) != patch.size()) {
        refuse("is not exactly one Zstandard frame");
    }
    if (header.frameContentSize != out.size()) {
        refuse(header.frameContentSize == ZSTD_CONTENTSIZE_UNKNOWN
                   ? "declares no size, expected " + std::to_string(out.size()) + " bytes"
                   : "declares " + std::to_string(header.frameContentSize) + " bytes, expected " +
                         std::to_string(out.size()));
    }
    const std::uint64_t bound = patchWindowBound(base.size(), out.size());
    if (header.windowSize > bound) {
        refuse("asks for a window of " + std::to_string(header.windowSize) + " bytes, at most " +
               std::to_string(bound));
    }
    const std::unique_ptr<ZSTD_DCtx, FreeDecompressor> context(ZSTD_createDCtx());
    if (!context) {
        throw std::bad_alloc();
    }
    // The decoder enforces the same bound on its own.
    check(ZSTD_DCtx_setParameter(context.get(), ZSTD_d_windowLogMax,
                                 static_cast<int>(windowLogOf(bound))),
          "window");
    if (!base.empty()) {
        check(ZSTD_DCtx_refPrefix(context.get(), base.data(), base.size()), "prefix");
    }
    // Decoded in one call into the whole output: the output itself is the window, so no
    // window buffer is allocated, and a frame that would write more than out holds fails.
    const std::size_t written =
        ZSTD_decompressDCtx(context.get(), out.data(), out.size(), patch.data(), patch.size());
    // Bad patch data is reported as a LauncherError, unlike a failed setup step, for which check
    // throws a runtime_error.
    if (ZSTD_isError(written) != 0) {
        refuse(std::string("does not decode: ") + ZSTD_getErrorName(written));
    }
    if (written != out.size()) {
        refuse("decodes to " + std::to_string(written) + " bytes, expected " +
               std::to_string(out.size()));
    }
}

} // namespace tesmo
