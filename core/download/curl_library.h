#pragma once

#include "platform/opened_library.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

namespace tesmo {

// The functions of libcurl that the downloader calls. libcurl is opened when the first
// transfer needs it, not when the program starts: it brings its TLS, Kerberos, LDAP and SSH
// libraries along, whose loading would otherwise delay every start of the window, which
// paints long before it downloads anything, if it downloads at all. The one function of
// libssl used, on the context that libcurl hands to a callback, comes along with it.
struct CurlLibrary {
    // Never closed: libcurl keeps global state from curl_global_init to the end.
    static constexpr char soname[] = "libcurl.so.4";
    void resolveFrom(const OpenedLibrary& library);

    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_header) easy_header;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    // From the OpenSSL that libcurl itself loaded, which made the SSL_CTX it hands out.
    decltype(&SSL_CTX_get_cert_store) ssl_ctx_get_cert_store;
};

// libcurl's functions, opened on the first call (see functionsOnFirstUse).
inline const CurlLibrary& libcurl() {
    return functionsOnFirstUse<CurlLibrary>();
}

} // namespace tesmo
