#pragma once

#include <mutex>

namespace tesmo {

// A shared library that the program opens itself when it first needs it. Every library that
// the executable names to the dynamic linker is loaded and relocated before main, which
// delays every start, also those that never call it; one opened here costs only the runs
// that use it. The library is never closed: its functions and the objects it made stay
// valid to the end.
class OpenedLibrary {
public:
    // Opens the library of this name (its soname, the ABI the headers describe). Throws a
    // std::runtime_error that names it and says why when it cannot be loaded.
    explicit OpenedLibrary(const char* soname);

    // Finds the function of this name, declared as function's type by the library's header.
    // Throws a std::runtime_error that names the function and the library when it is absent.
    template <typename Function>
    void resolve(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(address(name));
    }

private:
    void* address(const char* name) const;

    const char* m_soname;
    void* m_handle;
};

// The functions of a library, from the library opened on the first call; every later call
// answers the same. Functions names the library in its static soname and finds each of its
// members in resolveFrom(const OpenedLibrary&). A call that cannot open the library or find
// one of them throws what OpenedLibrary throws, and the next call tries again.
template <typename Functions>
const Functions& functionsOnFirstUse() {
    static std::once_flag once;
    static Functions functions{};
    std::call_once(once, [] {
        Functions found{};
        found.resolveFrom(OpenedLibrary(Functions::soname));
        functions = found;
    });
    return functions;
}

} // namespace tesmo

// Declares the struct Functions of the functions that list names and the function accessor
// that answers them through functionsOnFirstUse, from the library soname. list(entry) names
// each function as entry(name), and each becomes a member of that name, typed as the
// library's header declares it. One list makes both the members and their lookup, so that no
// function is ever found under another's name.
// clang-format off
#define TESMO_OPENED_FUNCTIONS(Functions, accessor, libraryName, list)                             \
    struct Functions {                                                                             \
        static constexpr char soname[] = libraryName;                                              \
        void resolveFrom(const ::tesmo::OpenedLibrary& library) { list(TESMO_RESOLVE_FUNCTION) }   \
        list(TESMO_FUNCTION_MEMBER)                                                                \
    };                                                                                             \
    inline const Functions& accessor() {                                                           \
        return ::tesmo::functionsOnFirstUse<Functions>();                                          \
    }
// clang-format on
#define TESMO_FUNCTION_MEMBER(name) decltype(&::name) name;
#define TESMO_RESOLVE_FUNCTION(name) library.resolve(#name, name);
