// The window's look: dynamic colours, labels fitted at paint time, the page and the cards.
#include "view/card.h"
#include "view/label.h"
#include "view/page.h"
#include "view/palette.h"
#include "view/png.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

namespace tesmo {

namespace {

// Renders the widgets into images, or shows them in a real window, and compares pixels,
// geometries, fonts and texts with expected values. Light or dark is chosen by giving the
// application a palette whose Window colour is light or dark, which is what this function builds
// from the current palette. QtTest calls init before each test function, so a test that ends with
// the dark palette does not affect the next one. The pixel checks go through render and
// containsColor, the font checks through monospacedMismatch.
QPalette paletteWithWindow(QColor window) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    return palette;
}

// Both lie well away from the point where the appearance flips: a test below puts grey 0x7F on the
// dark side and 0x81 on the light side.
const QColor lightWindow(0xEF, 0xEF, 0xEF);
const QColor darkWindow(0x20, 0x20, 0x20);

// Draws one image pixel per widget unit. Without the DrawWindowBackground flag Qt does not fill
// the widget's own background, so underneath stays visible wherever the widget paints nothing; a
// colour found nowhere in the palette then reveals gaps.
QImage render(QWidget& widget, QColor underneath) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(underneath);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Looks for an exact match. A smoothed glyph edge, blended with the paper, does not count, so some
// pixel must have the full colour.
bool containsColor(const QImage& image, QColor color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

// What is wrong with font as the monospaced system font of the given pixel size, or
// nothing. Judged by the face it resolves to and its advances: fontconfig marks some
// monospaced faces dual-spaced, so QFontInfo::fixedPitch() depends on the fonts installed.
QString monospacedMismatch(const QFont& font, int pixels) {
    const QFontInfo info(font);
    // The system font may be named by an alias, so it is resolved through QFontInfo as well and
    // the two resolved family names are compared.
    const QString fixed = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    if (info.family() != fixed) {
        return QStringLiteral("family %1 instead of %2").arg(info.family(), fixed);
    }
    // QFont::pixelSize() is -1 for a font set in points. The first half therefore demands a size
    // set in pixels, the second that the resolved face really has it.
    if (font.pixelSize() != pixels || info.pixelSize() != pixels) {
        return QStringLiteral("%1 pixels instead of %2").arg(info.pixelSize()).arg(pixels);
    }
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(QLatin1Char('i')) !=
        metrics.horizontalAdvance(QLatin1Char('W'))) {
        return QStringLiteral("\"i\" and \"W\" advance differently");
    }
    return {};
}

} // namespace

class ViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setPalette(paletteWithWindow(lightWindow)); }

    void coloursTakeTheirLightOrDarkValue() {
        struct Case {
            const char* name;
            DynamicColor color;
            QColor light;
            QColor dark;
        };
        const Case cases[] = {
            {"background", Palette::background, QColor(0xF7, 0xF4, 0xEC), QColor(0x19, 0x1C, 0x1D)},
            {"ink", Palette::ink, QColor(0x30, 0x3B, 0x40), QColor(0xE1, 0xE5, 0xE4)},
            {"muted", Palette::muted, QColor(0x59, 0x66, 0x6B), QColor(0xA3, 0xAF, 0xB2)},
            {"panel", Palette::panel, QColor(0xEE, 0xF0, 0xEC), QColor(0x23, 0x2A, 0x2C)},
            {"border", Palette::border, QColor(0xBC, 0xC6, 0xC6), QColor(0x4A, 0x5A, 0x60)},
        };
        for (const Case& c : cases) {
            QVERIFY2(c.color.resolve(Appearance::light) == c.light, c.name);
            QVERIFY2(c.color.resolve(Appearance::dark) == c.dark, c.name);
            // Without an argument, resolve() has to follow the application's palette at the time
            // of the call. Going dark and then light again shows that no earlier answer is kept,
            // and leaves the light palette for the next case.
            QApplication::setPalette(paletteWithWindow(darkWindow));
            QVERIFY2(c.color.resolve() == c.dark, c.name);
            QApplication::setPalette(paletteWithWindow(lightWindow));
            QVERIFY2(c.color.resolve() == c.light, c.name);
        }
        QCOMPARE(appearanceOf(paletteWithWindow(QColor(0x7F, 0x7F, 0x7F))), Appearance::dark);
        QCOMPARE(appearanceOf(paletteWithWindow(QColor(0x81, 0x81, 0x81))), Appearance::light);
    }

    void thePageDrawsDotsEveryEighteenPointsOverTheBackground() {
        Page page;
        page.resize(760, 600);
        const QColor background = Palette::background.resolve(Appearance::light);
        // With magenta below, a pixel the page left unpainted differs from the background, counts
        // as painted off the grid and fails the loop.
        const QImage image = render(page, Qt::magenta);
        int dots = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 760; ++x) {
                const bool onGrid = x % 18 == 0 && y % 18 == 0;
                const bool painted = image.pixelColor(x, y) != background;
                QVERIFY2(onGrid == painted, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                dots += painted ? 1 : 0;
            }
        }
        // Columns 0, 18 and so on to 756 make 43, rows 0 to 594 make 34, together 1,462. Each dot
        // is a single pixel, because its neighbours had to equal the background.
        QCOMPARE(dots, 43 * 34);
        // A dot is the border colour at 35 % over the background: between the two.
        const QColor dot = image.pixelColor(756, 594);
        // For red, 35 % of the way from 247 to 188 is about 226. The bounds accept 179 to 246,
        // which leaves room for blending and rounding.
        QVERIFY(dot.red() < background.red() && dot.red() > 0xBC - 10);
    }

    void switchingAppearanceRecoloursTheSameViews() {
        QWidget window;
        window.resize(760, 600);
        auto* page = new Page(&window);
        page->resize(760, 600);
        auto* card = new Card(AppID::lettrova, page);
        card->setGeometry(28, 110, 704, 198);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // What is on screen, not a fresh rendering: only a repaint changes it.
        auto onScreen = [&window](int x, int y) {
            return window.screen()->grabWindow(window.winId()).toImage().pixelColor(x, y);
        };
        // The spot (600, 100) lies on the page just above the card, which starts at y 110, and off
        // the dot grid. The spot (38, 260) is 10 units inside the card's left edge, clear of the
        // subviews that start at 20. Only the first comparison waits, because the window may be
        // exposed before its pixels are on screen.
        QTRY_COMPARE(onScreen(600, 100), Palette::background.resolve(Appearance::light));
        QCOMPARE(onScreen(38, 260), Palette::panel.resolve(Appearance::light));

        QApplication::setPalette(paletteWithWindow(darkWindow));
        QTRY_COMPARE(onScreen(600, 100), Palette::background.resolve(Appearance::dark));
        QTRY_COMPARE(onScreen(38, 260), Palette::panel.resolve(Appearance::dark));
        // No view was rebuilt: the page still holds the one card it was given.
        QCOMPARE(page->children(), QObjectList{card});
    }

    void labelsDrawInTheirColourForTheAppearance() {
        for (Appearance appearance : {Appearance::light, Appearance::dark}) {
            QApplication::setPalette(
                paletteWithWindow(appearance == Appearance::dark ? darkWindow : lightWindow));
            Label* big = label(QStringLiteral("WWWW"), 40, Palette::ink);
            // At 40 pixels the strokes are thick enough to hold pixels of pure ink, which
            // containsColor needs.
            big->resize(big->sizeHint());
            const QImage image = render(*big, Palette::background.resolve(appearance));
            QVERIFY(containsColor(image, Palette::ink.resolve(appearance)));
            delete big;
        }
    }

    void labelsKeepTheirTextsDirectionInAMirroredWindow() {
        // Lines start at the right in a right-to-left window, but an English sentence still
        // ends with its full stop on the right: the last cell holds the stop, not the "w".
        QWidget parent;
        // The labels take this direction over from their parent, as Qt widgets do unless they set
        // their own.
        parent.setLayoutDirection(Qt::RightToLeft);
        Label* withStop = label(QStringLiteral("Preview."), 20, Palette::ink, &parent);
        Label* withoutStop = label(QStringLiteral("Preview"), 20, Palette::ink, &parent);
        const int cell = QFontMetrics(withStop->font()).horizontalAdvance(QLatin1Char('.'));
        // Twenty cells for texts of eight and seven leave slack, so text aligned at the left would
        // miss the last cell. With the stop moved to the left, both labels would show the "w"
        // there and the two images would be equal.
        withStop->resize(cell * 20, 30);
        withoutStop->resize(cell * 20, 30);
        const QColor paper = Palette::background.resolve();
        const QImage stopped = render(*withStop, paper);
        const QImage bare = render(*withoutStop, paper);
        const QRect lastCell(withStop->width() - cell, 0, cell, 30);
        QVERIFY(stopped.copy(lastCell) != bare.copy(lastCell));
        // Both end at the right edge: the text is aligned there.
        QVERIFY(containsColor(bare.copy(lastCell), Palette::ink.resolve()));
    }

    void labelsUseTheMonospacedSystemFontAtTheGivenSize() {
        for (int size : {12, 18, 20}) {
            const Label text(QStringLiteral("x"), size, Palette::muted);
            const QString mismatch = monospacedMismatch(text.font(), size);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }

    void sizesAreInTheWindowsUnitsSoTextsFitTheirFrames() {
        // A size-20 heading fits its 30-unit frame and a size-12 text its 20-unit one,
        // descenders included: sizes are not converted with the screen's dots per inch.
        const Label heading(QStringLiteral("apps"), 20, Palette::ink);
        // Read as points, size 20 would become 20 * 96 / 72, about 27 pixels, on a screen of 96
        // dots per inch, before any line spacing is added.
        QVERIFY(QFontMetrics(heading.font()).height() <= 30);
        const Label text(QStringLiteral("apps"), 12, Palette::muted);
        QVERIFY(QFontMetrics(text.font()).height() <= 20);
    }

    void singleLineLabelsCutTheirTailAtPaintTime() {
        Label single(QStringLiteral("A long title that cannot fit into a narrow label"), 12,
                     Palette::ink);
        single.resize(120, 20);
        QStringList lines = single.visibleLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.front().endsWith(QChar(0x2026)));
        QCOMPARE(single.text(), QStringLiteral("A long title that cannot fit into a narrow label"));
        // The lines follow from the present width while text() keeps the full string, so widening
        // the label brings the tail back.
        single.resize(2000, 20);
        QCOMPARE(single.visibleLines(), QStringList{single.text()});
    }

    void wrappedLabelsTakeAtMostTwoLines() {
        Label detail(QString(), 12, Palette::muted);
        detail.setMaximumLines(2);
        detail.resize(200, 38);
        struct Case {
            const char* name;
            QString text;
            int lines;
            bool cut;
        };
        // At 12 pixels a monospaced letter is about 7 units wide, so a 200-unit line holds some
        // 28. The 31 characters of the second text need two lines, and the 80 of the long word
        // overflow two lines even when it is broken between letters.
        const Case cases[] = {
            {"short", QStringLiteral("Fixes."), 1, false},
            {"two lines", QStringLiteral("Faster search and fewer crashes"), 2, false},
            {"long notes",
             QStringLiteral("Faster search, fewer crashes, a new theme, better "
                            "calendars and many small fixes everywhere"),
             2, true},
            {"one long word", QString(80, QLatin1Char('x')), 2, true},
            {"empty", QString(), 0, false},
        };
        for (const Case& c : cases) {
            detail.setText(c.text);
            const QStringList lines = detail.visibleLines();
            QVERIFY2(lines.size() == c.lines, c.name);
            // Empty text gives no lines at all, and back() must not be called on an empty list.
            if (!lines.isEmpty()) {
                QVERIFY2(lines.back().endsWith(QChar(0x2026)) == c.cut, c.name);
            }
            for (const QString& line : lines) {
                QVERIFY2(detail.fontMetrics().horizontalAdvance(line) <= 200, c.name);
            }
        }
    }

    void cardsPlaceTheirSubviewsFromTheirWidth() {
        Card card(AppID::dovrelMail);
        struct Frame {
            QWidget* view;
            int x, y, width, height;
        };
        // Two widths tell fixed offsets from those that follow the width. At 704 the action starts
        // at 576, Open at 478, and the bar is 444 wide; at 500 these are 372, 274 and 240.
        for (int w : {704, 500}) {
            card.resize(w, 198);
            // The card is not shown, and Qt holds back the resize event of a hidden widget, so the
            // layout is asked for directly.
            card.layout();
            const Frame frames[] = {
                {card.title(), 20, 18, w - 40, 26},      {card.summary(), 20, 51, w - 40, 20},
                {card.version(), 20, 83, w - 40, 20},    {card.detail(), 20, 110, w - 40, 38},
                {card.progress(), 20, 163, w - 260, 16}, {card.action(), w - 128, 153, 108, 32},
                {card.open(), w - 226, 153, 90, 32},
            };
            for (const Frame& frame : frames) {
                QCOMPARE(frame.view->geometry(),
                         QRect(frame.x, frame.y, frame.width, frame.height));
            }
        }
        // Later subviews lie above earlier ones.
        const QObjectList children = card.children();
        QCOMPARE(children.indexOf(card.title()), 0);
        QCOMPARE(children.indexOf(card.progress()), 6);
    }

    void aLongerButtonTitleWidensTheButtonUpToABound() {
        struct Case {
            const char* title;
            int actionWidth; // 0: as wide as the title needs
        };
        const Case cases[] = {
            {"Install", 108},
            {"Mettre \u00e0 jour (xx)", 0},
            {"A title much too long for any button", 160},
        };
        Card card(AppID::dovrelMail);
        card.resize(704, 198);
        for (const Case& c : cases) {
            // No layout call follows, so setting the title has to place the action, Open and the
            // bar itself.
            card.setActionTitle(QString::fromUtf8(c.title));
            const QRect action = card.action()->geometry();
            const int wanted =
                c.actionWidth == 0 ? card.action()->sizeHint().width() : c.actionWidth;
            // If the sample title fitted into the usual 108 units, its case would prove nothing,
            // so the wanted width must be larger.
            QVERIFY2(wanted > 108 || c.actionWidth == 108, c.title);
            QCOMPARE(action, QRect(704 - 20 - wanted, 153, wanted, 32));
            // Open and the bar make room: Open ends 8 points before the button, the bar 14
            // before Open.
            QCOMPARE(card.open()->geometry().right(), action.left() - 9);
            // QRect::right() is left + width - 1, the last column inside the frame, so a gap of 14
            // shows as a difference of 15, and Open's gap of 8 as 9.
            QCOMPARE(card.progress()->geometry().right(), card.open()->geometry().left() - 15);
        }
    }

    void cardsStartWithTheirAppsTextsAndNames() {
        Card card(AppID::lettrova);
        QCOMPARE(card.title()->text(), QStringLiteral("Lettrova"));
        QCOMPARE(card.summary()->text(),
                 QStringLiteral("Themed Lettrova fork. Separate from the official app."));
        QCOMPARE(card.version()->text(), QStringLiteral("Checking installed version\u2026"));
        QCOMPARE(card.detail()->text(), QString());
        QCOMPARE(card.detail()->maximumLines(), 2);
        QCOMPARE(card.action()->text(), QStringLiteral("Install"));
        QCOMPARE(card.open()->text(), QStringLiteral("Open"));
        QVERIFY(card.progress()->isHidden());
        // The visible titles are the same on different cards, so assistive tools need the app's
        // name to tell the buttons apart.
        QCOMPARE(card.action()->accessibleName(), QStringLiteral("Install Lettrova"));
        QCOMPARE(card.open()->accessibleName(), QStringLiteral("Open Lettrova"));
        for (const QPushButton* button : {card.action(), card.open()}) {
            const QString mismatch = monospacedMismatch(button->font(), 12);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }

    void cardsDrawARoundedPanelWithABorder() {
        Card card(AppID::dovrelMail);
        card.resize(704, 198);
        const QImage image = render(card, Qt::magenta);
        QCOMPARE(image.pixelColor(10, 150), Palette::panel.resolve(Appearance::light));
        // The 1-point outline on the 0.5 inset covers the outermost row and column.
        QCOMPARE(image.pixelColor(352, 0), Palette::border.resolve(Appearance::light));
        QCOMPARE(image.pixelColor(0, 100), Palette::border.resolve(Appearance::light));
        // The rounded corner leaves the very corner unpainted.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::magenta));
    }

    void theSnapshotEncoderKeepsEveryPixel() {
        // Odd widths leave padding at the end of each row in memory, which must not reach
        // the file; a flat row and a noisy one exercise both ends of the compressor.
        for (const QSize size : {QSize(1, 1), QSize(5, 3), QSize(760, 600)}) {
            QImage image(size, QImage::Format_ARGB32);
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    // Repeatable noise: (1, 1) gives 112,648 % 256 = 8. At 760 by 600 the sum
                    // peaks near 68.7 million, well within an int.
                    const int noise = (x * 7919 + y * 104729) % 256;
                    image.setPixel(
                        x, y, y % 2 == 0 ? qRgb(0xF6, 0xF4, 0xEE) : qRgb(noise, x % 256, y % 256));
                }
            }
            const QImage decoded = QImage::fromData(encodePng(image), "PNG");
            QCOMPARE(decoded.size(), size);
            QCOMPARE(decoded.hasAlphaChannel(), false);
            // QImage's equality also looks at the pixel format, so both sides are brought to RGB32
            // before they are compared.
            QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32),
                     image.convertToFormat(QImage::Format_RGB32));
        }
        QVERIFY(encodePng(QImage()).isEmpty());
    }
};

} // namespace tesmo

QTEST_MAIN(tesmo::ViewTest)
#include "view_test.moc"
