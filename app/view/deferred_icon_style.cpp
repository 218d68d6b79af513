/*
 * Puts off loading the two toolbar extension icons until one is painted or asked for a pixmap.
 * standardIcon wraps the request in a StandardIconEngine, which fetches the real icon from the
 * base style on first use; other icons are fetched at once.
 */
#include "view/deferred_icon_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

namespace tesmo {
namespace {

// A standard icon of the style, asked of it only when it is drawn.
class StandardIconEngine : public QIconEngine {
public:
    StandardIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QIconEngine* clone() const override { return new StandardIconEngine(m_style, m_which); }

private:
    // Empty if the style has gone.
    const QIcon& icon() {
        // A fetched icon is kept and outlives the style; a null one is asked for again at the next
        // use.
        if (m_icon.isNull() && m_style) {
            m_icon = m_style->standardIcon(m_which);
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton ||
        which == SP_ToolBarVerticalExtensionButton) {
        // It must be the base style: asking this one would lead back to this branch and never
        // reach an image.
        return QIcon(new StandardIconEngine(baseStyle(), which));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace tesmo
