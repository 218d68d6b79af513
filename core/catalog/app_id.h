#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tesmo {

// The closed list of managed apps. Every other part names an app only through an AppID.
class AppID {
public:
    // Declaration order is the order of allCases and of the window's cards.
    enum Case { dovrelMail, lettrova, launcher };

    constexpr AppID(Case value) : m_case(value) {}

    // The case whose rawValue equals the text exactly, else nothing.
    static std::optional<AppID> fromRawValue(std::string_view rawValue);
    static const std::array<AppID, 3> allCases;

    Case value() const { return m_case; }
    std::string rawValue() const;
    std::string title() const;
    std::string bundle() const;
    std::string fileName() const;
    std::string summary() const;
    // The code-signing requirement an installed copy must meet, with the built-in certificate.
    std::string requirement() const;
    std::string requirement(std::string_view certificate) const;

    friend constexpr bool operator==(AppID, AppID) = default;

private:
    Case m_case;
};

} // namespace tesmo

template <>
struct std::hash<tesmo::AppID> {
    std::size_t operator()(tesmo::AppID app) const noexcept {
        return std::hash<std::string>{}(app.rawValue());
    }
};
