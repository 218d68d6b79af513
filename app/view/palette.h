#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

class QEvent;

namespace tesmo {

enum class Appearance { light, dark };

// A colour with a light and a dark value (0xRRGGBB). Which one applies is decided each
// time it is drawn, so a change of the desktop's appearance needs no view rebuilt.
class DynamicColor {
public:
    constexpr DynamicColor(std::uint32_t light, std::uint32_t dark)
        : m_light(light), m_dark(dark) {}

    // The value for the application's current palette.
    QColor resolve() const;
    QColor resolve(Appearance appearance) const;

    std::uint32_t light() const { return m_light; }
    std::uint32_t dark() const { return m_dark; }

private:
    std::uint32_t m_light;
    std::uint32_t m_dark;
};

// A palette whose window colour is darker than middle grey is a dark appearance.
Appearance appearanceOf(const QPalette& palette);
Appearance currentAppearance();

// The five colours of the window.
namespace Palette {

constexpr DynamicColor color(std::uint32_t light, std::uint32_t dark) {
    return {light, dark};
}

inline constexpr DynamicColor background = color(0xF7F4EC, 0x191C1D);
inline constexpr DynamicColor ink = color(0x303B40, 0xE1E5E4);
inline constexpr DynamicColor muted = color(0x59666B, 0xA3AFB2);
inline constexpr DynamicColor panel = color(0xEEF0EC, 0x232A2C);
inline constexpr DynamicColor border = color(0xBCC6C6, 0x4A5A60);

} // namespace Palette

// Whether event tells a view that the colours it resolves may have changed.
bool isAppearanceChange(const QEvent* event);

} // namespace tesmo
