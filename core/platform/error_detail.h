#pragma once

#include <string>
#include <utility>

namespace tesmo {

// The raw text behind an error's sentence: which rule failed with the values involved, or
// the library's and the system's own words (a code, errno, a path). The maker's tool prints
// it below the sentence and the window writes it to its log; it never replaces the
// sentence, which stays what() of the error. Empty when there is nothing to add.
class ErrorDetail {
public:
    const std::string& detail() const noexcept { return m_detail; }

protected:
    explicit ErrorDetail(std::string detail) : m_detail(std::move(detail)) {}
    ErrorDetail(const ErrorDetail&) = default;
    ErrorDetail& operator=(const ErrorDetail&) = default;
    ~ErrorDetail() = default;

private:
    std::string m_detail;
};

} // namespace tesmo
