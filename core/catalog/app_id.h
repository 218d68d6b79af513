#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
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
    // Where a release is installed, relative to the install root: the file name, except
    // for the word processor, which lives in a folder of its own as "tesmo/Lettrova.app".
    std::filesystem::path installPath() const;
    // The summary in English, as files outside the program keep it (a desktop entry), and in
    // the user's language, as the window shows it.
    std::string summary() const;
    std::string localizedSummary() const;
    // The code-signing requirement an installed copy must meet, with the built-in certificate.
    std::string requirement() const;
    std::string requirement(std::string_view certificate) const;

    friend constexpr bool operator==(AppID, AppID) = default;

private:
    Case m_case;
};

// The mail app's data folder under the user's data folder ($XDG_DATA_HOME, else
// ~/.local/share).
std::filesystem::path mailDataFolder(const std::filesystem::path& userData);

} // namespace tesmo

template <>
struct std::hash<tesmo::AppID> {
    std::size_t operator()(tesmo::AppID app) const noexcept {
        return std::hash<std::string>{}(app.rawValue());
    }
};
