#pragma once

#include <exception>
#include <stop_token>

namespace tesmo {

// The one error that every cancelled operation ends with, whoever noticed the request.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override;
};

// Throws Cancelled when a stop has been requested.
void throwIfStopRequested(const std::stop_token& stop);

} // namespace tesmo
