// The window in every shipped language and in each state of its cards: every text fits its
// control, no two controls overlap, and a language written from right to left mirrors the
// window. Run at the scale that QT_SCALE_FACTOR sets: the layout is the same in the window's
// units at every scale.
#include "catalog/release_trust.h"
#include "download/downloader.h"
#include "flow/card_state.h"
#include "flow/failure_log.h"
#include "flow/install_flow.h"
#include "platform/system_info.h"
#include "session/language.h"
#include "view/window.h"

#include "temporary_directory.h"

#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QLocale>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

#include <algorithm>
#include <functional>

namespace tesmo {

namespace {

// Each test builds a real window for one language after another, puts it into a state and reads
// the geometry of its controls. LanguageWindow holds the translators and the window they apply to,
// the table of states fills the cards, and siblingGroups gives the widgets that may be compared
// with each other. Problems are gathered as text and judged at the end, so one run shows them for
// all languages. The order of languages() matters, because the fit test records what English shows
// whole and holds the later languages to it.
const std::filesystem::path builtTranslations = TESMO_TRANSLATIONS;

// The language of the window: empty for English, else a shipped translation.
using Language = std::string;

// English first: the other languages are judged against what English shows whole.
std::vector<Language> languages() {
    // One empty string, not an empty list: English has no entry among the shipped translations, so
    // it is put in by hand and stays at the front.
    std::vector<Language> all{Language()};
    for (const std::string& shipped : shippedLanguages(builtTranslations)) {
        all.push_back(shipped);
    }
    return all;
}

QString languageName(const Language& language) {
    return language.empty() ? QStringLiteral("English") : QString::fromStdString(language);
}

// The scale Qt was asked for, to be sure the run is at the scale it claims.
qreal requestedScale() {
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// The language's translators installed as the program installs them, and its window.
class LanguageWindow {
public:
    // Only the last of the four settings is given, so the others can't influence the choice: "C"
    // for English, "ar.UTF-8" for the language "ar". Both tests then check that choice() is empty
    // for English and set for every other language.
    explicit LanguageWindow(const Language& language)
        : m_translations(
              Translations::load({std::nullopt, std::nullopt, std::nullopt,
                                  language.empty() ? std::string("C") : language + ".UTF-8"},
                                 builtTranslations)) {
        // The default locale belongs to the whole process, so each window starts from the system's
        // and not from what the language before it left behind.
        QLocale::setDefault(QLocale::system());
        m_translations.install();
        // Made after install(), because Qt translates a text at the moment it is asked for: what a
        // constructor sets earlier would stay untranslated.
        m_window = std::make_unique<Window>(ReleaseTrust::builtIn().host);
        m_window->placeControls();
        m_window->buildMenu();
        m_window->fixSize();
        m_window->show();
        // Read before any state is shown, since the states overwrite the status line and need this
        // text to put it back.
        m_restingStatus = m_window->status()->text();
    }

    const Translations& translations() const { return m_translations; }
    Window& window() const { return *m_window; }
    const QString& restingStatus() const { return m_restingStatus; }

private:
    // Declared before the window, so it is destroyed after it: the translators outlive the window
    // that uses them.
    Translations m_translations;
    std::unique_ptr<Window> m_window;
    QString m_restingStatus;
};

// What the catalog would offer for app. Its build 2 against build 1 of installedCopy is what sets
// "update available" apart from the other states.
Release release(AppID app) {
    Release result;
    result.app = app;
    result.version = "1.1";
    result.build = 2;
    result.source = "tesmo";
    result.url = "https://" + ReleaseTrust::builtIn().host + "/apps/release.zip";
    result.sha256 = std::string(64, '0');
    result.bytes = 310'000'000;
    result.architectures = {std::string(buildArchitecture())};
    // Release notes come as the catalog gives them, in English.
    result.notes = "Faster search in large mailboxes.";
    result.deltas = {{1, result.url + ".delta", std::string(64, '1'), 4'200'000}};
    return result;
}

const Installed installedCopy{"/home/user/Applications/app", "1.0", 1, "Local build"};

// The sentence a download to the release host shows when its connection is refused, in the
// installed language: the failure path of the program itself, against a port nobody holds.
QString refusedDownloadSentence() {
    // Listening on port 0 lets the system pick a free port, so the test needs no fixed number.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost)) {
        return QStringLiteral("(no local port)");
    }
    const quint16 port = server.serverPort();
    // Closed before the download starts: while the server listened, the system would accept the
    // connection and the download would wait for an answer rather than be refused.
    server.close();
    const std::string host = ReleaseTrust::builtIn().host;
    TransportConfig transport;
    transport.connectTo = {host + ":443:127.0.0.1:" + std::to_string(port)};
    const test::TemporaryDirectory folder;
    try {
        Downloader(transport).fetch(
            "https://" + host + "/apps/release.zip", folder.path() / "zip", 1024,
            [](std::int64_t, std::int64_t) {}, std::stop_token());
    } catch (const std::exception& error) {
        // The sentence is made here, in the language installed now, so this must run while that
        // language's LanguageWindow exists.
        return describeAndLogFailure(error);
    }
    return QStringLiteral("(the download did not fail)");
}

// One row of the table below. The name appears in the problem messages and is part of the key
// under which the fit test remembers English.
struct CardFit {
    const char* name;
    // Sets the window to the state, the cards as the flows set them.
    std::function<void(Window&, const QString& restingStatus)> show;
};

// Gives every card the same installed copy, or none for std::nullopt, along with the release of
// its own app. No job is running, so a state that needs one adds it afterwards.
void showEveryCard(Window& window, const std::optional<Installed>& installed,
                   InstalledSignature signature = InstalledSignature::verified) {
    for (Card* card : window.cards()) {
        window.showCard(card, cardState(card->app(), installed, release(card->app()), signature,
                                        JobPresence::none, std::nullopt));
    }
}

// The states run one after another on the same window, so each sets both the status line and all
// cards and relies on nothing from the row before. The mirror test takes "installing" by its index
// 1, so a row added in front of it must change that index too.
const CardFit states[] = {
    {"not installed",
     [](Window& window, const QString& resting) {
         window.setStatus(resting);
         showEveryCard(window, std::nullopt);
     }},
    {"installing",
     [](Window& window, const QString& resting) {
         window.setStatus(resting);
         showEveryCard(window, std::nullopt);
         for (Card* card : window.cards()) {
             // The card is first switched to a starting download, then given its progress: 93 of
             // 310 million bytes, which is 30 %.
             showDownloadStarting(*card);
             showDownloadProgress(*card, 93'000'000, 310'000'000);
         }
     }},
    {"update available",
     [](Window& window, const QString& resting) {
         window.setStatus(resting);
         showEveryCard(window, installedCopy);
     }},
    {"damaged copy",
     [](Window& window, const QString& resting) {
         window.setStatus(resting);
         Installed current = installedCopy;
         // Raised from 1 to the offered build 2, so that no newer build is on offer and the
         // rejected signature is all that sets this card apart.
         current.build = release(AppID::lettrova).build;
         showEveryCard(window, current, InstalledSignature::rejected);
     }},
    {"failure",
     [](Window& window, const QString&) {
         showEveryCard(window, std::nullopt);
         window.setStatus(refusedDownloadSentence());
     }},
};

struct Control {
    QString name;
    QWidget* widget;
};

// The page's own controls and each card, then each card's controls: siblings in one list.
std::vector<std::vector<Control>> siblingGroups(const Window& window) {
    // geometry() is relative to the parent, so rectangles can be compared only among children of
    // one widget. A card therefore counts as a single rectangle on the page, and its contents form
    // a group of their own.
    std::vector<Control> page{{"heading", window.heading()},
                              {"subtitle", window.subtitle()},
                              {"check button", window.checkButton()},
                              {"website button", window.website()},
                              {"status line", window.status()}};
    std::vector<std::vector<Control>> groups;
    for (Card* card : window.cards()) {
        const QString app = QString::fromStdString(card->app().title());
        page.push_back({"card " + app, card});
        groups.push_back({{app + " title", card->title()},
                          {app + " summary", card->summary()},
                          {app + " version line", card->version()},
                          {app + " detail", card->detail()},
                          {app + " action button", card->action()},
                          {app + " open button", card->open()},
                          {app + " progress bar", card->progress()}});
    }
    groups.insert(groups.begin(), page);
    return groups;
}

QString rectText(const QRect& rect) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Whether the lines a label draws hold its whole text: wrapping only moves spaces.
bool drawsWhole(const Label& label) {
    // Joined with nothing between the lines, as a break may have swallowed a space: "Faster
    // search" on one line or on two gives "Fastersearch" both times. A line that is left out or
    // shortened makes the two differ.
    QString drawn = label.visibleLines().join(QString());
    QString text = label.text();
    drawn.remove(QRegularExpression(QStringLiteral("\\s")));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return drawn == text;
}

// The columns of image where it differs from before, as fractions of its width: first, last.
std::optional<std::pair<double, double>> changedColumns(const QImage& before, const QImage& after) {
    // Both start outside the image, so the first differing pixel sets them both, and last stays -1
    // when the images are equal. The images must have the same size, since the coordinates of
    // after are used to read before.
    int first = after.width();
    int last = -1;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    if (last < 0) {
        return std::nullopt;
    }
    // The end is one past the last changed column: columns 0 to 59 of 200 give 0.0 and 0.3.
    // Fractions keep the result independent of the scale, at which a grabbed image has more
    // pixels.
    const double width = after.width();
    return std::pair{first / width, (last + 1) / width};
}

// Every problem on a line of its own: the test's own message is cut short.
void expectNone(const QStringList& problems) {
    for (const QString& problem : problems) {
        qWarning().noquote() << problem;
    }
    // QVERIFY2 returns only from this function when it fails, not from the test that called it, so
    // the tests call expectNone as their last step.
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems").arg(problems.size())));
}

} // namespace

class FitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Without the built translations the test would judge English alone.
        const std::vector<Language> all = languages();
        QVERIFY(std::ranges::find(all, "de") != all.end());
        // The mirror test needs at least one language written from right to left, and "ar" is it.
        QVERIFY(std::ranges::find(all, "ar") != all.end());
    }

    // Qt Test calls this after each test, also after one that a failed check left early, so the
    // next test starts with the system's locale.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Goes through every language, state and group of siblings. Each visible control is checked
    // against those after it for overlap, then by its text: a label of several lines by the lines
    // it draws, a label of one line or a button by the width it asks for.
    void textsFitTheirControlsAndNoControlsOverlap() {
        QStringList problems;
        // Whether a wrapped text was whole in English, by state and control.
        QHash<QString, bool> wholeInEnglish;
        for (const Language& language : languages()) {
            const LanguageWindow shown(language);
            QCOMPARE(shown.translations().choice().has_value(), !language.empty());
            Window& window = shown.window();
            // Waits until the window is really on screen, so that its layout and its pixel ratio
            // are settled before they are read.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.devicePixelRatioF(), requestedScale());
            for (const CardFit& state : states) {
                state.show(window, shown.restingStatus());
                const QString where = QStringLiteral("%1, %2, scale %3: ")
                                          .arg(languageName(language), state.name)
                                          .arg(requestedScale());
                for (const std::vector<Control>& siblings : siblingGroups(window)) {
                    for (auto control = siblings.begin(); control != siblings.end(); ++control) {
                        // A hidden control keeps its old geometry, which would otherwise be
                        // reported as an overlap. The action and open buttons, for instance, need
                        // not both show in a state.
                        if (!control->widget->isVisibleTo(&window)) {
                            continue;
                        }
                        const QRect bounds = control->widget->geometry();
                        // Starting after control visits each pair once and never compares a
                        // control with itself. Rectangles that only touch don't intersect: one 10
                        // wide at 0 and another at 10 pass.
                        for (auto other = std::next(control); other != siblings.end(); ++other) {
                            if (other->widget->isVisibleTo(&window) &&
                                bounds.intersects(other->widget->geometry())) {
                                problems << where + control->name + " " + rectText(bounds) +
                                                " overlaps " + other->name + " " +
                                                rectText(other->widget->geometry());
                            }
                        }
                        QString text;
                        const auto* label = qobject_cast<const Label*>(control->widget);
                        if (label != nullptr && label->maximumLines() > 1) {
                            const QString key = QString(state.name) + control->name;
                            const bool whole = drawsWhole(*label);
                            // English only fills the table. In another language a cut text is a
                            // problem only if English showed it whole in the same state; a text
                            // that English cuts too, or a control hidden there and so without an
                            // entry, gives false and is let through.
                            if (language.empty()) {
                                wholeInEnglish.insert(key, whole);
                            } else if (!whole && wholeInEnglish.value(key)) {
                                problems << where + control->name + " " + rectText(bounds) +
                                                " cuts \"" + label->text() + "\" to \"" +
                                                label->visibleLines().join(" / ") + "\"";
                            }
                            continue;
                        }
                        if (label != nullptr) {
                            text = label->text();
                        } else if (const auto* button =
                                       qobject_cast<const QPushButton*>(control->widget)) {
                            text = button->text();
                        } else {
                            // Cards and progress bars have no text to measure; they took part in
                            // the overlap check above.
                            continue;
                        }
                        const QSize hint = control->widget->sizeHint();
                        // A control exactly as wide as its hint fits. Both widths are in the
                        // window's units, so the scale doesn't enter.
                        if (hint.width() > bounds.width()) {
                            problems << where + control->name + " \"" + text + "\" needs " +
                                            QString::number(hint.width()) + " wide, has " +
                                            rectText(bounds);
                        }
                    }
                }
            }
        }
        expectNone(problems);
    }

    void aLanguageWrittenFromTheRightMirrorsTheWindow() {
        QStringList problems;
        for (const Language& language : languages()) {
            const LanguageWindow shown(language);
            QCOMPARE(shown.translations().choice().has_value(), !language.empty());
            Window& window = shown.window();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QString where =
                QStringLiteral("%1, scale %2: ").arg(languageName(language)).arg(requestedScale());
            // The test for an empty language comes first because English has no choice() to read
            // the locale from.
            const bool rightToLeft =
                !language.empty() &&
                QLocale(QString::fromStdString(shown.translations().choice()->locale))
                        .textDirection() == Qt::RightToLeft;
            if (window.layoutDirection() != (rightToLeft ? Qt::RightToLeft : Qt::LeftToRight)) {
                problems << where + "the window runs the wrong way";
            }
            // The heading sits at the start of the line, the check button at its end.
            const int heading = window.heading()->geometry().center().x();
            const int check = window.checkButton()->geometry().center().x();
            if (rightToLeft ? heading < check : heading > check) {
                problems << where + "heading at " + rectText(window.heading()->geometry()) +
                                ", check button at " + rectText(window.checkButton()->geometry());
            }
            const CardFit& installing = states[1];
            installing.show(window, shown.restingStatus());
            for (Card* card : window.cards()) {
                const QString app = QString::fromStdString(card->app().title());
                // Reading order: title and progress bar first, then Open, then the action.
                const int title = card->title()->geometry().left();
                const int progress = card->progress()->geometry().center().x();
                const int open = card->open()->geometry().center().x();
                const int action = card->action()->geometry().center().x();
                // The title is compared by the edge where its line starts, left or right by
                // direction, and the other controls by their centres. From right to left each
                // comparison is turned round, so a window that is only partly mirrored fails.
                const bool inOrder = rightToLeft ? progress > open && open > action &&
                                                       card->title()->geometry().right() >
                                                           card->open()->geometry().right()
                                                 : progress < open && open < action &&
                                                       title < card->open()->geometry().left();
                if (!inOrder) {
                    problems << where + app + ": title " + rectText(card->title()->geometry()) +
                                    ", progress bar " + rectText(card->progress()->geometry()) +
                                    ", Open " + rectText(card->open()->geometry()) + ", action " +
                                    rectText(card->action()->geometry());
                }
                // The bar fills from where the line starts: the part that changes from empty
                // to 30 % lies on that side.
                QProgressBar& bar = *card->progress();
                // Kept so that the bar can be put back after it is emptied for the second picture.
                const int value = bar.value();
                const QImage filled = bar.grab().toImage();
                bar.setValue(0);
                const QImage empty = bar.grab().toImage();
                bar.setValue(value);
                // A bar at 30 % changes from about 0.0 to 0.3 when it fills from the left and from
                // about 0.7 to 1.0 when it fills from the right. The limits below leave room for a
                // frame and rounded ends, yet tell the two apart.
                const auto changed = changedColumns(empty, filled);
                if (!changed) {
                    problems << where + app + ": the progress bar shows no progress";
                } else if (rightToLeft ? changed->first < 0.5 || changed->second < 0.9
                                       : changed->first > 0.1 || changed->second > 0.5) {
                    problems
                        << where + app +
                               QStringLiteral(
                                   ": the progress bar's filled part runs from %1 % to %2 % of its "
                                   "width, counted from the left; the line starts at the %3")
                                   .arg(changed->first * 100)
                                   .arg(changed->second * 100)
                                   .arg(rightToLeft ? "right" : "left");
                }
            }
        }
        expectNone(problems);
    }
};

} // namespace tesmo

// Qt Test's main function creates the application object that widgets need. The class with
// Q_OBJECT is declared in this source file, so its generated moc code has to be included here as
// well.
QTEST_MAIN(tesmo::FitTest)
#include "fit_test.moc"
