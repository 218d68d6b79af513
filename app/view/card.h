#pragma once

#include "catalog/app_id.h"
#include "view/label.h"

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace tesmo {

// The panel that shows one managed app: its name, summary, installed version, release notes
// or progress, and its two buttons. The window sets the texts and states; the card only
// places and draws them. Assistive technology meets it as a group named after the app, whose
// description is the version line and the detail, and whose controls name the app.
class Card : public QWidget {
    Q_OBJECT

public:
    explicit Card(AppID app, QWidget* parent = nullptr);

    AppID app() const { return m_app; }

    Label* title() const { return m_title; }
    Label* summary() const { return m_summary; }
    Label* version() const { return m_version; }
    Label* detail() const { return m_detail; }
    QPushButton* action() const { return m_action; }
    // Sets the action button's title and the name a screen reader says for it.
    void setActionTitle(const QString& title);
    QPushButton* open() const { return m_open; }
    // Runs from 0 to progressMaximum, the whole download.
    QProgressBar* progress() const { return m_progress; }
    static constexpr int progressMaximum = 1000;
    // The card's context menu, opened by a right click on the card or by the keyboard's menu
    // key while one of its buttons has the focus. It holds "Move to Trash…".
    QMenu* contextMenu() const { return m_menu; }
    QAction* moveToTrashAction() const { return m_moveToTrash; }

    // Places the subviews from the card's current width. It hides QWidget::layout(): a card
    // has no layout manager, its frames are fixed, except that a button whose title needs
    // more room grows towards the start of the line, up to a bound, and the bar shortens.
    void layout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void describe();

    AppID m_app;
    Label* m_title = nullptr;
    Label* m_summary = nullptr;
    Label* m_version = nullptr;
    Label* m_detail = nullptr;
    QPushButton* m_action = nullptr;
    QPushButton* m_open = nullptr;
    QProgressBar* m_progress = nullptr;
    QMenu* m_menu;
    QAction* m_moveToTrash;
};

// The width of control in a row of fixed frames: width, or as much more as its size hint
// asks for, up to bound. A language with longer words gets a wider button, never a smaller
// font.
int grownWidth(const QWidget* control, int width, int bound);

// What assistive technology calls the action button of the app appTitle while it shows
// actionTitle: what pressing it does, to which app.
QString actionAccessibleName(const QString& actionTitle, const QString& appTitle);

} // namespace tesmo
