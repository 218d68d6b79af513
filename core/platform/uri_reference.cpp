/*
 * Splits a URI reference into components by cutting at its delimiters, and checks each piece
 * against the characters allowed there before storing it. URIReference::parse takes the scheme off
 * the front, then the fragment and the query off the back, then hands a leading "//" part to
 * parseAuthority; what is left is the path. That order matters, since later delimiters may occur
 * as plain text inside pieces cut earlier. A failed check at any step gives up the whole result,
 * so a partly filled URIReference does not reach the caller.
 */
#include "platform/uri_reference.h"

#include <algorithm>
#include <arpa/inet.h>

namespace tesmo {

namespace {

// Plain ASCII ranges keep the answer independent of the locale and turn away bytes outside ASCII.
bool isAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool isUnreserved(char c) {
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isSubDelimiter(char c) {
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}

// True when every character is unreserved, a sub-delimiter, one of extra, or part of a
// well-formed percent-escape.
bool consistsOf(std::string_view text, std::string_view extra) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%4" has size 2, so at i = 0 the test 2 >= 2
            // rejects it, while "%41" passes.
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!isUnreserved(c) && !isSubDelimiter(c) &&
                   extra.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool isScheme(std::string_view text) {
    return !text.empty() && isAlpha(text.front()) &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return isAlpha(c) || isDigit(c) || c == '+' || c == '-' || c == '.';
           });
}

// IP-literal: "[" (IPv6address / IPvFuture) "]", given without the brackets.
bool isIPLiteral(std::string_view text) {
    if (!text.empty() && (text.front() == 'v' || text.front() == 'V')) {
        const std::size_t dot = text.find('.');
        // Both sides of the dot must be non-empty: "v1.a" has its dot at 2 and the version "1",
        // whereas "v.a" (dot at 1) and "v1." are refused.
        if (dot == std::string_view::npos || dot == 1 || dot + 1 == text.size()) {
            return false;
        }
        const std::string_view version = text.substr(1, dot - 1);
        return std::all_of(version.begin(), version.end(), isHexDigit) &&
               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(dot) + 1, text.end(),
                           [](char c) { return isUnreserved(c) || isSubDelimiter(c) || c == ':'; });
    }
    // inet_pton takes exactly the RFC 4291 text forms, the embedded IPv4 form included.
    if (!std::all_of(text.begin(), text.end(),
                     [](char c) { return isHexDigit(c) || c == ':' || c == '.'; })) {
        return false;
    }
    unsigned char address[16];
    // inet_pton needs a terminated string. The character check above has already refused an
    // embedded NUL, which would end the text early and hide what follows it.
    return ::inet_pton(AF_INET6, std::string(text).c_str(), address) == 1;
}

bool parseAuthority(std::string_view authority, URIReference& uri) {
    // The first "@" ends the user information. A second one stays in the remainder and fails the
    // host or port check, as in "a@b@c".
    const std::size_t at = authority.find('@');
    if (at != std::string_view::npos) {
        const std::string_view userInfo = authority.substr(0, at);
        if (!consistsOf(userInfo, ":")) {
            return false;
        }
        uri.userInfo = std::string(userInfo);
        authority.remove_prefix(at + 1);
    }
    std::string_view host;
    std::string_view rest;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || !isIPLiteral(authority.substr(1, close - 1))) {
            return false;
        }
        // The brackets stay part of the host: "[::1]:80" gives the host "[::1]" and the rest
        // ":80". Colons inside them are therefore not taken for the start of a port.
        host = authority.substr(0, close + 1);
        rest = authority.substr(close + 1);
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
        if (!consistsOf(host, "")) {
            return false;
        }
    }
    // An empty rest leaves the port absent, while a lone ":" stores an empty one, so "h" and "h:"
    // stay distinguishable.
    if (!rest.empty()) {
        if (rest.front() != ':') {
            return false;
        }
        rest.remove_prefix(1);
        if (!std::all_of(rest.begin(), rest.end(), isDigit)) {
            return false;
        }
        uri.port = std::string(rest);
    }
    uri.host = std::string(host);
    return true;
}

} // namespace

std::optional<URIReference> URIReference::parse(std::string_view text) {
    URIReference uri;
    // A ":" before any "/", "?" or "#" ends a scheme; a relative reference cannot have one
    // in its first path segment.
    const std::size_t first = text.find_first_of(":/?#");
    // In "a/b:c" the slash comes first, so the colon belongs to the path. In ":x" or "1a:b" the
    // colon comes first but no valid scheme precedes it, and parsing fails.
    if (first != std::string_view::npos && text[first] == ':') {
        if (!isScheme(text.substr(0, first))) {
            return std::nullopt;
        }
        uri.scheme = std::string(text.substr(0, first));
        text.remove_prefix(first + 1);
    }
    // The fragment goes before the query because it may contain "?": "a#b?c" has the fragment
    // "b?c" and no query.
    if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) {
        const std::string_view fragment = text.substr(hash + 1);
        if (!consistsOf(fragment, ":@/?")) {
            return std::nullopt;
        }
        uri.fragment = std::string(fragment);
        text = text.substr(0, hash);
    }
    // The query goes before the authority and path are separated because it may contain "/": in
    // "//h?x=/y" the host is "h" and the path is empty.
    if (const std::size_t question = text.find('?'); question != std::string_view::npos) {
        const std::string_view query = text.substr(question + 1);
        if (!consistsOf(query, ":@/?")) {
            return std::nullopt;
        }
        uri.query = std::string(query);
        text = text.substr(0, question);
    }
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        const std::size_t slash = text.find('/');
        if (!parseAuthority(text.substr(0, slash), uri)) {
            return std::nullopt;
        }
        // The slash stays with the path, so after an authority the path is either empty or starts
        // with "/".
        text = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
    }
    if (!consistsOf(text, ":@/")) {
        return std::nullopt;
    }
    uri.path = std::string(text);
    return uri;
}

} // namespace tesmo
