#pragma once

#include "platform/localized.h"
#include "platform/opened_library.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <string>

// The functions of libcurl that the downloader calls, each named as in its header. The one
// function of libssl used, on the context that libcurl hands to a callback, comes from the
// OpenSSL that libcurl itself loaded, which made that context.
// clang-format off
#define TESMO_CURL_FUNCTIONS(function) \
    function(curl_global_init)         \
    function(curl_easy_init)           \
    function(curl_easy_cleanup)        \
    function(curl_easy_setopt)         \
    function(curl_easy_getinfo)        \
    function(curl_easy_header)         \
    function(curl_easy_strerror)       \
    function(curl_multi_init)          \
    function(curl_multi_cleanup)       \
    function(curl_multi_add_handle)    \
    function(curl_multi_remove_handle) \
    function(curl_multi_perform)       \
    function(curl_multi_poll)          \
    function(curl_multi_wakeup)        \
    function(curl_multi_info_read)     \
    function(curl_multi_strerror)      \
    function(curl_slist_append)        \
    function(curl_slist_free_all)      \
    function(SSL_CTX_get_cert_store)
// clang-format on

namespace tesmo {

// libcurl is the one library opened when first needed, not when the program starts: it
// brings its TLS, Kerberos, LDAP, SSH and HTTP/2 libraries along, whose loading would
// otherwise delay every start of the window, which paints long before it downloads
// anything, if it downloads at all; and only the downloader calls it. The soname is that of
// the libcurl the build found. Never closed: libcurl keeps global state from
// curl_global_init to the end.
struct CurlLibrary {
    static constexpr char soname[] = TESMO_CURL_SONAME;
    static std::string unloadable() {
        return localized("Download", "The download library libcurl could not be loaded.");
    }
    TESMO_OPENED_FUNCTIONS(TESMO_CURL_FUNCTIONS)
    // Sets up libcurl's global state, once, before its first transfer.
    void start() const;
};

// libcurl's functions, opened and started on the first call that succeeds (see
// functionsOnFirstUse).
inline const CurlLibrary& libcurl() {
    return functionsOnFirstUse<CurlLibrary>();
}

} // namespace tesmo
