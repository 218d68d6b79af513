#include "view/page.h"

#include "view/palette.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace tesmo {

Page::Page(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted here, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Page::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Palette::background.resolve());

    QColor dot = Palette::border.resolve();
    dot.setAlphaF(0.35f);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    // Positions are k times the spacing, never summed, so no error accumulates.
    for (int column = 0; column * dotSpacing < width(); ++column) {
        for (int row = 0; row * dotSpacing < height(); ++row) {
            painter.drawEllipse(QRectF(column * dotSpacing, row * dotSpacing, 1, 1));
        }
    }
}

void Page::changeEvent(QEvent* event) {
    if (isAppearanceChange(event)) {
        update();
    }
    QWidget::changeEvent(event);
}

void placeInParent(QWidget* widget, const QRect& leftToRight) {
    const QWidget* parent = widget->parentWidget();
    widget->setGeometry(parent == nullptr ? leftToRight
                                          : QStyle::visualRect(parent->layoutDirection(),
                                                               parent->rect(), leftToRight));
}

} // namespace tesmo
