/*
 * Loads a shared library with dlopen and finds its functions by name, throwing a LibraryError with
 * the caller's sentence on failure.
 */
#include "platform/opened_library.h"

#include <dlfcn.h>
#include <string>

namespace tesmo {

OpenedLibrary::OpenedLibrary(const char* soname, std::string unloadable)
    : m_soname(soname), m_unloadable(std::move(unloadable)),
      m_handle(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (m_handle == nullptr) {
        // dlerror can answer null, from which no std::string may be made.
        const char* reason = ::dlerror();
        throw LibraryError(m_unloadable, reason != nullptr ? reason : std::string(soname));
    }
}

void* OpenedLibrary::address(const char* name) const {
    void* address = ::dlsym(m_handle, name);
    if (address == nullptr) {
        throw LibraryError(m_unloadable, std::string(m_soname) + " has no function " + name);
    }
    return address;
}

} // namespace tesmo
