#include "download/curl_library.h"

namespace tesmo {

void CurlLibrary::resolveFrom(const OpenedLibrary& library) {
    library.resolve("curl_global_init", global_init);
    library.resolve("curl_easy_init", easy_init);
    library.resolve("curl_easy_cleanup", easy_cleanup);
    library.resolve("curl_easy_setopt", easy_setopt);
    library.resolve("curl_easy_getinfo", easy_getinfo);
    library.resolve("curl_easy_header", easy_header);
    library.resolve("curl_easy_strerror", easy_strerror);
    library.resolve("curl_multi_init", multi_init);
    library.resolve("curl_multi_cleanup", multi_cleanup);
    library.resolve("curl_multi_add_handle", multi_add_handle);
    library.resolve("curl_multi_remove_handle", multi_remove_handle);
    library.resolve("curl_multi_perform", multi_perform);
    library.resolve("curl_multi_poll", multi_poll);
    library.resolve("curl_multi_wakeup", multi_wakeup);
    library.resolve("curl_multi_info_read", multi_info_read);
    library.resolve("curl_multi_strerror", multi_strerror);
    library.resolve("curl_slist_append", slist_append);
    library.resolve("curl_slist_free_all", slist_free_all);
    // Found among libcurl's own dependencies.
    library.resolve("SSL_CTX_get_cert_store", ssl_ctx_get_cert_store);
}

} // namespace tesmo
