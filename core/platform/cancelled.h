#pragma once

#include <exception>
#include <stop_token>
#include <string>

namespace tesmo {

// The one error that every cancelled operation ends with, whoever noticed the request.
class Cancelled : public std::exception {
public:
    Cancelled();

    const char* what() const noexcept override;

private:
    std::string m_sentence;
};

// Throws Cancelled when a stop has been requested.
void throwIfStopRequested(const std::stop_token& stop);

} // namespace tesmo
