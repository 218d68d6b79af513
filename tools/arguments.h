#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tesmo::tool {

// A command line the tool cannot take; the tool prints the usage and exits 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the command name. Each command takes what it knows and then calls
// finish(), which refuses anything left over.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    // "--name VALUE" (or "--name=VALUE"), removed from the list; absent when not given.
    std::optional<std::string> option(const std::string& name);
    std::string requiredOption(const std::string& name);
    // "--name" alone, removed from the list.
    bool flag(const std::string& name);
    // The next word that is not an option.
    std::string positional(const std::string& what);
    void finish() const;

private:
    std::vector<std::string> m_words;
};

} // namespace tesmo::tool
