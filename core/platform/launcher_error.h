#pragma once

#include "platform/error_detail.h"

#include <exception>
#include <string>

namespace tesmo {

// A failure with a sentence for the user. what() is exactly that sentence; the detail says
// which rule failed, with the values involved, for the maker's tool and the window's log.
class LauncherError : public std::exception, public ErrorDetail {
public:
    explicit LauncherError(std::string message, std::string detail = {})
        : ErrorDetail(std::move(detail)), m_message(std::move(message)) {}

    const std::string& message() const noexcept { return m_message; }
    const char* what() const noexcept override;

private:
    std::string m_message;
};

} // namespace tesmo
