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

} // namespace tesmo
