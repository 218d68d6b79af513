#include "view/window.h"

#include "view/accessible_views.h"
#include "view/png.h"
#include "view/utf8_text.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <initializer_list>

namespace tesmo {

namespace {

constexpr int pageWidth = 760;
constexpr int pageHeight = 600;
QString checkTitle() {
    //: The button that checks the release host now.
    return QCoreApplication::translate("Window", "Check for updates");
}

// A flat button draws no bezel, and the style then shows no focus either: the keyboard's
// place is drawn here with the style's own focus frame.
class FlatButton : public QPushButton {
public:
    explicit FlatButton(const QString& title) : QPushButton(title) { setFlat(true); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus()) {
            return;
        }
        QStylePainter painter(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
};

} // namespace

Window::Window(const std::string& host) : m_host(utf8Text(host)) {
    installAccessibleViews();
    m_page = new Page;
    m_heading = label(m_host + QStringLiteral(" / apps"), 20, Palette::ink);
    //: The maker's motto under the heading.
    m_subtitle =
        label(QCoreApplication::translate("Window", "computer friend"), 12, Palette::muted);
    m_status = label(QCoreApplication::translate("Window", "Installed apps work offline."), 12,
                     Palette::muted);
    // Its changes are announced: it says how a check or an installation ended.
    m_status->setAccessibleRole(QAccessible::StatusBar);
    m_check = new QPushButton(checkTitle());
    m_website = new FlatButton(m_host + QStringLiteral(" \u2197"));
    //: %1 is the maker's web address.
    m_website->setAccessibleName(
        QCoreApplication::translate("Window", "Open %1 in the browser").arg(m_host));
    for (AppID app : AppID::allCases) {
        // The launcher never replaces itself from its own window.
        if (app != AppID::launcher) {
            m_cards.push_back(new Card(app));
        }
    }
    // Until the window takes them, the page owns every control.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_heading, m_subtitle, m_check, m_website, m_status}) {
        control->setParent(m_page);
    }
    for (Card* card : m_cards) {
        card->setParent(m_page);
    }
    setCentralWidget(m_page);
}

void Window::placeControls() {
    setWindowTitle(QStringLiteral("tesmo Apps"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    m_page->setFixedSize(pageWidth, pageHeight);

    placeInParent(m_heading, QRect(28, 26, 480, 30));
    placeInParent(m_subtitle, QRect(28, 61, 380, 20));
    m_check->setFont(monospacedFont(12));
    // Its right edge stays; a longer title takes room from the heading's side.
    const int checkWidth = grownWidth(m_check, 164, 216);
    placeInParent(m_check, QRect(732 - checkWidth, 27, checkWidth, 32));
    placeInParent(m_website, QRect(570, 64, 160, 22));
    m_website->setFont(defaultFont(13));
    placeInParent(m_status, QRect(28, 552, 704, 38));
    m_status->setMaximumLines(2);

    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        Card* card = m_cards[i];
        placeInParent(card, QRect(28, 110 + 214 * static_cast<int>(i), 704, 198));
        card->layout();
    }
    orderKeyboardFocus();
}

void Window::orderKeyboardFocus() {
    // Return presses the focused button, as Space does.
    m_check->setAutoDefault(true);
    m_website->setAutoDefault(true);
    m_check->installEventFilter(this);
    // Top to bottom, and left to right within a card.
    QWidget* previous = m_website;
    QWidget::setTabOrder(m_check, m_website);
    for (Card* card : m_cards) {
        QWidget::setTabOrder(previous, card->open());
        QWidget::setTabOrder(card->open(), card->action());
        previous = card->action();
    }
    m_check->setFocus();
}

void Window::buildMenu() {
    m_menu = menuBar()->addMenu(QStringLiteral("tesmo Apps"));
    //: A menu item.
    m_checkAction =
        m_menu->addAction(QCoreApplication::translate("Window", "Check for Updates\u2026"));
    m_checkAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_menu->addSeparator();
    //: A menu item; "tesmo Apps" is the program's name.
    m_quitAction = m_menu->addAction(QCoreApplication::translate("Window", "Quit tesmo Apps"));
    m_quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quitAction->setMenuRole(QAction::QuitRole);
}

void Window::fixSize() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
}

void Window::showCentered() {
    adjustSize();
    if (const QScreen* shownOn = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shownOn->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
}

void Window::showChecking(bool checking) {
    if (checking) {
        m_checkHeldFocus = focusWidget() == m_check;
    }
    //: The check button's title while a check runs.
    m_check->setText(checking ? QCoreApplication::translate("Window", "Checking\u2026")
                              : checkTitle());
    m_check->setAccessibleName(
        checking ? QCoreApplication::translate("Window", "Checking for updates\u2026")
                 : checkTitle());
}

void Window::showCard(Card* card, const CardState& state) {
    card->open()->setEnabled(state.openEnabled);
    if (!state.texts) {
        return;
    }
    const CardTexts& texts = *state.texts;
    card->progress()->hide();
    card->progress()->setRange(0, Card::progressMaximum);
    card->version()->setText(utf8Text(texts.version));
    card->detail()->setText(utf8Text(texts.detail));
    // Notes cut off after two lines can still be read in full.
    card->detail()->setToolTip(utf8Text(texts.detail));
    card->setActionTitle(utf8Text(texts.actionTitle));
    card->action()->setEnabled(texts.actionEnabled);
    card->action()->setToolTip(utf8Text(texts.actionTooltip));
}

Card* Window::cardFor(AppID app) const {
    const auto found = std::find_if(m_cards.begin(), m_cards.end(),
                                    [app](Card* card) { return card->app() == app; });
    return found == m_cards.end() ? nullptr : *found;
}

bool Window::holds(const Card* card) const {
    return std::find(m_cards.begin(), m_cards.end(), card) != m_cards.end();
}

bool Window::writeSnapshot(const QString& path) {
    //: %1 is the maker's web address.
    const QString releases =
        QCoreApplication::translate("Window", "Verified releases from %1").arg(m_host);
    setStatus(QCoreApplication::translate("Window", "Preview. No network requests or installs."));
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        Card* card = m_cards[i];
        const bool first = i == 0;
        //: %1 is a version.
        card->version()->setText(
            first ? QCoreApplication::translate("Window", "Installed %1 \u00b7 update available")
                        .arg(QStringLiteral("0.1.0"))
                  : QCoreApplication::translate("CardState", "Not installed"));
        card->detail()->setText(releases);
        card->setActionTitle(first ? QCoreApplication::translate("CardState", "Update")
                                   : QCoreApplication::translate("CardState", "Install"));
        card->action()->setEnabled(true);
    }

    m_page->ensurePolished();
    QImage image = m_page->grab().toImage();
    if (image.isNull()) {
        return false;
    }
    const QByteArray png = encodePng(image);
    if (png.isEmpty()) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
        return false;
    }
    return file.commit();
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_check && event->type() == QEvent::EnabledChange) {
        returnFocusToCheck();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window::returnFocusToCheck() {
    // Qt has already passed the focus on when the button is disabled: remember to whom.
    if (!m_check->isEnabled()) {
        m_focusStandIn = m_checkHeldFocus ? focusWidget() : nullptr;
        return;
    }
    if (m_focusStandIn != nullptr && focusWidget() == m_focusStandIn) {
        m_check->setFocus(Qt::OtherFocusReason);
    }
    m_focusStandIn = nullptr;
    m_checkHeldFocus = false;
}

void Window::closeEvent(QCloseEvent* event) {
    if (m_closeRule && !m_closeRule()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace tesmo
