#pragma once

#include "view/palette.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace tesmo {

// A non-editable text in the monospaced system font. The text is fitted at paint time: a
// one-line label is cut at the tail with an ellipsis; a label of more lines wraps at word
// boundaries and cuts the tail of its last line. Assistive technology reads it as a text of
// its role, named by the whole text however much of it fits.
class Label : public QWidget {
    Q_OBJECT

public:
    Label(const QString& text, int size, DynamicColor color, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    DynamicColor color() const { return m_color; }

    // A static text unless told otherwise; a status bar is one whose changes are announced.
    QAccessible::Role accessibleRole() const { return m_accessibleRole; }
    void setAccessibleRole(QAccessible::Role role) { m_accessibleRole = role; }

    int maximumLines() const { return m_maximumLines; }
    // Lines beyond the first are only used when word wrapping is wanted.
    void setMaximumLines(int lines);

    // The lines as they are drawn at the current width.
    QStringList visibleLines() const;

    QSize sizeHint() const override;

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    DynamicColor m_color;
    int m_maximumLines = 1;
    QAccessible::Role m_accessibleRole = QAccessible::StaticText;
};

// Every text of the window is made here, size in the window's units (pixels at scale 1).
Label* label(const QString& text, int size, DynamicColor color, QWidget* parent = nullptr);

// The monospaced system font, regular weight, pixels tall in the window's units.
QFont monospacedFont(int pixels);

// The system's general font, pixels tall in the window's units.
QFont defaultFont(int pixels);

} // namespace tesmo
