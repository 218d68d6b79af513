#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tesmo {

// A URI reference as RFC 3986 defines it: an absolute URI or a relative reference. Parsing
// is strict: a character outside the grammar (a blank, a non-ASCII byte, a "%" not followed
// by two hexadecimal digits) makes the whole text unparseable. Components keep their text as
// written, percent-escapes included; an absent component differs from an empty one
// ("https://h/a?" has an empty query).
struct URIReference {
    std::optional<std::string> scheme;
    std::optional<std::string> userInfo; // only with an authority
    std::optional<std::string> host;     // present exactly when there is an authority
    std::optional<std::string> port;     // digits, possibly none ("https://h:/")
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    static std::optional<URIReference> parse(std::string_view text);
};

} // namespace tesmo
