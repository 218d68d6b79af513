#pragma once

#include <QWidget>

namespace tesmo {

// The window's background: the background colour with a grid of faint dots every 18 points.
class Page : public QWidget {
public:
    explicit Page(QWidget* parent = nullptr);

    // The spacing of the dot grid.
    static constexpr int dotSpacing = 18;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// Places widget at leftToRight, a rectangle of its parent as a left-to-right layout has it:
// mirrored in the parent when the layout runs from right to left (Arabic).
void placeInParent(QWidget* widget, const QRect& leftToRight);

} // namespace tesmo
