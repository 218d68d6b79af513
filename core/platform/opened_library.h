#pragma once

#include "platform/error_detail.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

namespace tesmo {

// A library that cannot be loaded, or that lacks a function its header declares: a failure of
// its own, never one of the work that needed the library. what() is the library's sentence
// ("The download library libcurl could not be loaded."), the detail the dynamic linker's
// reason.
class LibraryError : public std::runtime_error, public ErrorDetail {
public:
    LibraryError(const std::string& sentence, std::string detail)
        : std::runtime_error(sentence), ErrorDetail(std::move(detail)) {}
};

// A shared library that the program opens itself when it first needs it, for a library
// whose loading is heavy and whose use is rare: every library that the executable names to
// the dynamic linker is loaded and relocated before main, which delays every start, also
// those that never call it. The library is never closed: its functions and the objects it
// made stay valid to the end.
class OpenedLibrary {
public:
    // Opens the library of this soname. When it cannot be loaded, throws a LibraryError
    // whose sentence is unloadable and whose detail is the dynamic linker's reason.
    OpenedLibrary(const char* soname, std::string unloadable);

    // Finds the function of this name, declared as function's type by the library's header.
    // Throws the same LibraryError, naming the function, when the library lacks it.
    template <typename Function>
    void resolve(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(address(name));
    }

private:
    void* address(const char* name) const;

    const char* m_soname;
    std::string m_unloadable;
    void* m_handle;
};

// The functions of a library, from the library opened on the first call that succeeds; every
// later call answers the same. Functions names the library in its static soname, the
// sentence of its failure in its static unloadable (a text, or a function that says it in the
// user's language), and finds each of its members in
// resolveFrom(const OpenedLibrary&); a start() of its own, when it has one, runs once the
// members are found. A call that cannot open the library, find a member or start throws what
// they throw, keeps nothing, and the next call tries again. No std::call_once: a retry
// after an exception inside it is not portable.
template <typename Functions>
const Functions& functionsOnFirstUse() {
    static std::mutex opening;
    static Functions functions{};
    static std::atomic<bool> opened{false};
    if (opened.load(std::memory_order_acquire)) {
        return functions;
    }
    const std::lock_guard lock(opening);
    if (!opened.load(std::memory_order_relaxed)) {
        Functions found{};
        std::string unloadable;
        if constexpr (requires { Functions::unloadable(); }) {
            unloadable = Functions::unloadable();
        } else {
            unloadable = Functions::unloadable;
        }
        found.resolveFrom(OpenedLibrary(Functions::soname, std::move(unloadable)));
        if constexpr (requires(Functions & each) { each.start(); }) {
            found.start();
        }
        functions = found;
        opened.store(true, std::memory_order_release);
    }
    return functions;
}

} // namespace tesmo

// The members of a struct of a library's functions and their lookup, from one list: list(entry)
// names each function as entry(name), and each becomes a member of that name, typed as the
// library's header declares it, found under the name the header's macros expand it to (an
// object-like macro that renames a function is followed to the function; one that is not a
// function fails to compile). Used inside the struct, which gives the soname and the sentence
// of a failure (see functionsOnFirstUse).
// clang-format off
#define TESMO_OPENED_FUNCTIONS(list)                                                               \
    void resolveFrom(const ::tesmo::OpenedLibrary& library) { list(TESMO_RESOLVE_FUNCTION) }       \
    list(TESMO_FUNCTION_MEMBER)
// clang-format on
#define TESMO_FUNCTION_MEMBER(name) decltype(&::name) name = nullptr;
// The argument of TESMO_FUNCTION_NAME is expanded before it is made a string.
#define TESMO_RESOLVE_FUNCTION(name) library.resolve(TESMO_FUNCTION_NAME(name), name);
#define TESMO_FUNCTION_NAME(name) #name
