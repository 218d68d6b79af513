#include "platform/opened_library.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace tesmo {

OpenedLibrary::OpenedLibrary(const char* soname)
    : m_soname(soname), m_handle(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (m_handle == nullptr) {
        const char* reason = ::dlerror();
        throw std::runtime_error(std::string("cannot load ") + soname + ": " +
                                 (reason != nullptr ? reason : "unknown reason"));
    }
}

void* OpenedLibrary::address(const char* name) const {
    void* address = ::dlsym(m_handle, name);
    if (address == nullptr) {
        throw std::runtime_error(std::string("cannot find ") + name + " in " + m_soname);
    }
    return address;
}

} // namespace tesmo
