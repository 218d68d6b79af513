#pragma once

#include "platform/opened_library.h"

#include <libdeflate.h>

// clang-format off
#define TESMO_DEFLATE_FUNCTIONS(function)                                          \
    function(libdeflate_alloc_decompressor) function(libdeflate_free_decompressor) \
    function(libdeflate_deflate_decompress) function(libdeflate_crc32)
// clang-format on

namespace tesmo {

// The functions of libdeflate that extraction calls, each named as in its header. The
// library is opened when the first archive is read, not when the program starts, whose
// every run would otherwise pay for its loading.
TESMO_OPENED_FUNCTIONS(DeflateLibrary, libdeflate, "libdeflate.so.0", TESMO_DEFLATE_FUNCTIONS);

} // namespace tesmo
