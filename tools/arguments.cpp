/*
 * Takes a command line apart by removal: each lookup erases the words it matched, so whatever
 * finish() still finds is an error. Options that take a value must be read before positionals,
 * because the value is a plain word too: with "--out a b", asking for a positional first would
 * return "a".
 */
#include "arguments.h"

#include <algorithm>

namespace tesmo::tool {

std::optional<std::string> Arguments::option(const std::string& name) {
    for (auto it = m_words.begin(); it != m_words.end(); ++it) {
        if (*it == name) {
            if (std::next(it) == m_words.end()) {
                throw UsageError(name + " needs a value");
            }
            std::string value = *std::next(it);
            // The range end is exclusive, so this drops two words, the name and its value.
            m_words.erase(it, std::next(it, 2));
            return value;
        }
        if (it->starts_with(name + "=")) {
            // Only the first "=" separates: "--out=a=b" gives "a=b", and "--out=" gives an empty
            // value, not an absent one.
            std::string value = it->substr(name.size() + 1);
            m_words.erase(it);
            return value;
        }
    }
    return std::nullopt;
}

std::string Arguments::requiredOption(const std::string& name) {
    auto value = option(name);
    if (!value) {
        throw UsageError(name + " is required");
    }
    return *value;
}

bool Arguments::flag(const std::string& name) {
    auto it = std::find(m_words.begin(), m_words.end(), name);
    if (it == m_words.end()) {
        return false;
    }
    m_words.erase(it);
    return true;
}

std::string Arguments::positional(const std::string& what) {
    auto it = std::find_if(m_words.begin(), m_words.end(),
                           [](const std::string& word) { return !word.starts_with("--"); });
    if (it == m_words.end()) {
        throw UsageError(what + " is required");
    }
    std::string value = *it;
    m_words.erase(it);
    return value;
}

void Arguments::finish() const {
    if (!m_words.empty()) {
        throw UsageError("unexpected argument: " + m_words.front());
    }
}

} // namespace tesmo::tool
