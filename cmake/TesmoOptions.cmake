# One INTERFACE target carries the language level, the warnings and the sanitizers,
# so every target of the project is built the same way.
add_library(tesmo_options INTERFACE)
target_compile_features(tesmo_options INTERFACE cxx_std_20)
target_compile_options(tesmo_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    $<$<BOOL:${TESMO_WERROR}>:-Werror>)
target_compile_definitions(tesmo_options INTERFACE $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

if(TESMO_SANITIZE)
    set(sanitize_flags -fsanitize=${TESMO_SANITIZE} -fno-omit-frame-pointer)
    if(TESMO_SANITIZE MATCHES "undefined")
        list(APPEND sanitize_flags -fno-sanitize-recover=undefined)
    endif()
    target_compile_options(tesmo_options INTERFACE ${sanitize_flags})
    target_link_options(tesmo_options INTERFACE ${sanitize_flags})
endif()
