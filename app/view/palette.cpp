/*
 * Picks the light or dark value of a colour from the application's palette at each call. Nothing
 * is cached, so a view only has to repaint when isAppearanceChange returns true.
 */
#include "view/palette.h"

#include <QEvent>
#include <QGuiApplication>

namespace tesmo {

QColor DynamicColor::resolve() const {
    return resolve(currentAppearance());
}

QColor DynamicColor::resolve(Appearance appearance) const {
    // Red sits in the highest of the three bytes: 0xF7F4EC gives 247, 244, 236.
    const std::uint32_t value = appearance == Appearance::dark ? m_dark : m_light;
    return QColor::fromRgb(static_cast<int>((value >> 16) & 0xFF),
                           static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

Appearance appearanceOf(const QPalette& palette) {
    // A lightness of exactly 0.5 counts as light.
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5 ? Appearance::dark
                                                                                : Appearance::light;
}

Appearance currentAppearance() {
    return appearanceOf(QGuiApplication::palette());
}

bool isAppearanceChange(const QEvent* event) {
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
    case QEvent::ThemeChange:
    case QEvent::StyleChange:
        return true;
    default:
        return false;
    }
}

} // namespace tesmo
