#pragma once

#include "platform/opened_library.h"

#include <plist/plist.h>

// clang-format off
#define TESMO_PLIST_FUNCTIONS(function)                                              \
    function(plist_from_bin) function(plist_free) function(plist_new_dict)           \
    function(plist_new_string) function(plist_new_uint) function(plist_new_bool)     \
    function(plist_dict_set_item) function(plist_to_bin) function(plist_to_bin_free) \
    function(plist_to_xml) function(plist_to_xml_free)                               \
    function(plist_get_node_type) function(plist_dict_get_item)                      \
    function(plist_get_string_ptr)
// clang-format on

namespace tesmo {

// The functions of libplist that property lists call, each named as in its header. The
// library is opened when first needed, not when the program starts: only a binary property
// list (an installed copy's, or one written) needs it, and its loading would otherwise
// delay every start of the window. The soname is that of libplist 2.x, whose header this is.
TESMO_OPENED_FUNCTIONS(PlistLibrary, libplist, "libplist-2.0.so.3", TESMO_PLIST_FUNCTIONS);

} // namespace tesmo
