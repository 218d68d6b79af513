#pragma once

#include <QProxyStyle>

namespace tesmo {

// The user's style, except that the menu bar's overflow button gets its icon only when the
// button is drawn. The menu bar asks for it as it is made, and reading the image first
// looks through every image format plugin on the system, a few milliseconds before the
// window can show; with its one menu the bar never overflows.
class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace tesmo
