#pragma once

#include "flow/card_state.h"
#include "view/card.h"
#include "view/label.h"
#include "view/page.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tesmo {

// The one window and everything in it: the page with its heading, buttons, status line and
// cards, and the program's menu. It places, shows and draws; what the buttons and menu items
// do is wired by the App, and the flows set the texts through it.
class Window : public QMainWindow {
public:
    // The heading and the website button name host, the release host.
    explicit Window(const std::string& host);

    // Sets the title and style, places the controls and cards at their fixed frames.
    void placeControls();
    // Builds the program's menu: "Check for Updates…", a separator, "Quit tesmo Apps".
    void buildMenu();
    // Gives the window one size: the page's, with the menu bar above it.
    void fixSize();
    // Centres the window on its screen and brings it to the front.
    void showCentered();
    // Asked before the window closes; the window stays open when it answers false.
    void setCloseRule(std::function<bool()> rule) { m_closeRule = std::move(rule); }

    void setStatus(const QString& text) { m_status->setText(text); }
    // The check button's title while a check runs, "Checking…", and otherwise.
    void showChecking(bool checking);
    // Shows a card as computed from the catalog, what is installed and the job. A card
    // whose own install runs keeps its texts: they belong to that job.
    void showCard(Card* card, const CardState& state);
    // The card of app, or none.
    Card* cardFor(AppID app) const;
    // Whether card is one of this window's cards.
    bool holds(const Card* card) const;

    // Sets the preview texts, renders the page and writes it as PNG to path. Whether a file
    // was written; a failure to write is not reported.
    bool writeSnapshot(const QString& path);

    Page* page() const { return m_page; }
    Label* heading() const { return m_heading; }
    Label* subtitle() const { return m_subtitle; }
    Label* status() const { return m_status; }
    QPushButton* checkButton() const { return m_check; }
    QPushButton* website() const { return m_website; }
    const std::vector<Card*>& cards() const { return m_cards; }
    // The menu and its items exist once buildMenu() has run.
    QMenu* menu() const { return m_menu; }
    QAction* checkAction() const { return m_checkAction; }
    QAction* quitAction() const { return m_quitAction; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tab runs from the heading's buttons through each card's; the check button starts.
    void orderKeyboardFocus();
    // A check started from the keyboard disables its button, and Qt moves the focus on; it
    // comes back when the check ends, unless the user has moved it since.
    void returnFocusToCheck();

    QString m_host;
    Page* m_page;
    Label* m_heading;
    Label* m_subtitle;
    Label* m_status;
    QPushButton* m_check;
    QPushButton* m_website;
    std::vector<Card*> m_cards;
    QMenu* m_menu = nullptr;
    QAction* m_checkAction = nullptr;
    QAction* m_quitAction = nullptr;
    std::function<bool()> m_closeRule;
    bool m_checkHeldFocus = false;
    QWidget* m_focusStandIn = nullptr;
};

} // namespace tesmo
