#include "download/curl_library.h"

#include <dlfcn.h>
#include <mutex>
#include <stdexcept>
#include <string>

namespace tesmo {

namespace {

// The ABI the headers describe; the package depends on the library of this name.
constexpr char libraryName[] = "libcurl.so.4";

template <typename Function>
void resolve(void* library, const char* name, Function& function) {
    void* address = ::dlsym(library, name);
    if (address == nullptr) {
        throw std::runtime_error(std::string("cannot find ") + name + " in " + libraryName);
    }
    function = reinterpret_cast<Function>(address);
}

CurlLibrary open() {
    // Never closed: libcurl keeps global state from curl_global_init to the end.
    void* library = ::dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = ::dlerror();
        throw std::runtime_error(std::string("cannot load ") + libraryName + ": " +
                                 (reason != nullptr ? reason : "unknown reason"));
    }
    CurlLibrary functions{};
    resolve(library, "curl_global_init", functions.global_init);
    resolve(library, "curl_easy_init", functions.easy_init);
    resolve(library, "curl_easy_cleanup", functions.easy_cleanup);
    resolve(library, "curl_easy_setopt", functions.easy_setopt);
    resolve(library, "curl_easy_getinfo", functions.easy_getinfo);
    resolve(library, "curl_easy_header", functions.easy_header);
    resolve(library, "curl_easy_strerror", functions.easy_strerror);
    resolve(library, "curl_multi_init", functions.multi_init);
    resolve(library, "curl_multi_cleanup", functions.multi_cleanup);
    resolve(library, "curl_multi_add_handle", functions.multi_add_handle);
    resolve(library, "curl_multi_remove_handle", functions.multi_remove_handle);
    resolve(library, "curl_multi_perform", functions.multi_perform);
    resolve(library, "curl_multi_poll", functions.multi_poll);
    resolve(library, "curl_multi_wakeup", functions.multi_wakeup);
    resolve(library, "curl_multi_info_read", functions.multi_info_read);
    resolve(library, "curl_multi_strerror", functions.multi_strerror);
    resolve(library, "curl_slist_append", functions.slist_append);
    resolve(library, "curl_slist_free_all", functions.slist_free_all);
    // Found among libcurl's own dependencies.
    resolve(library, "SSL_CTX_get_cert_store", functions.ssl_ctx_get_cert_store);
    return functions;
}

} // namespace

const CurlLibrary& libcurl() {
    static std::once_flag once;
    static CurlLibrary functions{};
    // A call that throws leaves the flag unset, so the next one tries again.
    std::call_once(once, [] { functions = open(); });
    return functions;
}

} // namespace tesmo
