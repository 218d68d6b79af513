#pragma once

#include <exception>
#include <string>

namespace tesmo {

// A failure with a sentence for the user. what() is exactly that sentence.
class LauncherError : public std::exception {
public:
    explicit LauncherError(std::string message) : m_message(std::move(message)) {}

    const std::string& message() const noexcept { return m_message; }
    const char* what() const noexcept override;

private:
    std::string m_message;
};

} // namespace tesmo
