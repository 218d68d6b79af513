#include "view/label.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace tesmo {

QFont monospacedFont(int pixels) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Sizes are in the window's own units: a point size would be converted with the
    // screen's dots per inch and come out a third larger on a 96-dpi screen.
    font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QFont defaultFont(int pixels) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixels);
    return font;
}

Label::Label(const QString& text, int size, DynamicColor color, QWidget* parent)
    : QWidget(parent), m_text(text), m_color(color) {
    setFont(monospacedFont(size));
    setAccessibleName(text);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    // The name change is what a screen reader hears of a new text.
    setAccessibleName(text);
    update();
    emit textChanged(m_text);
}

void Label::setMaximumLines(int lines) {
    m_maximumLines = std::max(1, lines);
    update();
}

QStringList Label::visibleLines() const {
    if (m_text.isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(font());
    const int width = std::max(0, this->width());
    if (m_maximumLines == 1) {
        // A single-line label shows its text as one line, whatever breaks it holds.
        QString oneLine = m_text;
        oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return {metrics.elidedText(oneLine, Qt::ElideRight, width)};
    }

    // Breaks in the text are kept as line breaks of the layout.
    QString laidOut = m_text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QStringList lines;
    QTextLayout layout(laidOut, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        if (lines.size() == m_maximumLines - 1) {
            // The last allowed line takes the rest of the text, cut at its tail.
            QString rest = laidOut.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(laidOut.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QSize Label::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_text), metrics.height() * m_maximumLines};
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_color.resolve());
    painter.setFont(font());
    // A text runs in its own direction: an English note in a window mirrored for Arabic ends
    // with its full stop on the right. The lines start where the window's lines start.
    painter.setLayoutDirection(m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const Qt::Alignment alignment =
        Qt::AlignAbsolute | Qt::AlignTop |
        (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const QFontMetrics metrics(font());
    int y = 0;
    for (const QString& line : visibleLines()) {
        painter.drawText(QRect(0, y, width(), metrics.height()),
                         static_cast<int>(alignment.toInt()), line);
        y += metrics.lineSpacing();
    }
}

void Label::changeEvent(QEvent* event) {
    if (isAppearanceChange(event)) {
        update();
    }
    QWidget::changeEvent(event);
}

Label* label(const QString& text, int size, DynamicColor color, QWidget* parent) {
    return new Label(text, size, color, parent);
}

} // namespace tesmo
