#include "view/card.h"

#include "view/page.h"
#include "view/palette.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tesmo {

namespace {

QPushButton* button(const QString& title, QWidget* parent) {
    auto* result = new QPushButton(title, parent);
    result->setFont(monospacedFont(12));
    // Return presses the focused button, as Space does.
    result->setAutoDefault(true);
    return result;
}

} // namespace

int grownWidth(const QWidget* control, int width, int bound) {
    return std::clamp(control->sizeHint().width(), width, bound);
}

QString actionAccessibleName(const QString& actionTitle, const QString& appTitle) {
    // The titles as the install flow and the card's state give them.
    struct Phrase {
        QString title;
        QString name;
    };
    const Phrase phrases[] = {
        {QCoreApplication::translate("InstallFlow", "Cancel"),
         //: %1 is the app's name.
         QCoreApplication::translate("Card", "Cancel installing %1")},
        {QCoreApplication::translate("InstallFlow", "Installing\u2026"),
         //: %1 is the app's name.
         QCoreApplication::translate("Card", "Installing %1\u2026")},
        {QCoreApplication::translate("CardState", "Up to date"),
         //: %1 is the app's name.
         QCoreApplication::translate("Card", "%1 is up to date")},
        {QCoreApplication::translate("CardState", "Unavailable"),
         //: %1 is the app's name.
         QCoreApplication::translate("Card", "%1 is unavailable")},
    };
    for (const Phrase& phrase : phrases) {
        if (actionTitle == phrase.title) {
            return phrase.name.arg(appTitle);
        }
    }
    // "Install" and "Update" are verbs already.
    //: The accessible name of a card's button: %1 is its title, a verb such as "Install",
    //: %2 the app's name.
    return QCoreApplication::translate("Card", "%1 %2").arg(actionTitle, appTitle);
}

Card::Card(AppID app, QWidget* parent) : QWidget(parent), m_app(app) {
    const QString title = QString::fromStdString(app.title());
    // Added in this order, so later ones lie above earlier ones.
    m_title = label(title, 18, Palette::ink, this);
    m_summary = label(QString::fromStdString(app.localizedSummary()), 12, Palette::muted, this);
    m_version = label(QCoreApplication::translate("Card", "Checking installed version\u2026"), 12,
                      Palette::muted, this);
    m_detail = label(QString(), 12, Palette::muted, this);
    m_detail->setMaximumLines(2);
    m_action = button(QString(), this);
    setActionTitle(QCoreApplication::translate("CardState", "Install"));
    //: A button's title.
    m_open = button(QCoreApplication::translate("Card", "Open"), this);
    //: %1 is the app's name.
    m_open->setAccessibleName(QCoreApplication::translate("Card", "Open %1").arg(title));
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, progressMaximum);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    //: The accessible name of the progress bar; %1 is the app's name.
    m_progress->setAccessibleName(QCoreApplication::translate("Card", "%1 download").arg(title));
    m_progress->hide();
    m_menu = new QMenu(this);
    m_moveToTrash = m_menu->addAction(QCoreApplication::translate("Card", "Move to Trash\u2026"));

    setAccessibleName(title);
    describe();
    connect(m_version, &Label::textChanged, this, &Card::describe);
    connect(m_detail, &Label::textChanged, this, &Card::describe);
}

void Card::setActionTitle(const QString& title) {
    m_action->setText(title);
    m_action->setAccessibleName(actionAccessibleName(title, m_title->text()));
    // A longer title may need a wider button.
    if (m_open != nullptr) {
        layout();
    }
}

void Card::describe() {
    const QString& detail = m_detail->text();
    setAccessibleDescription(detail.isEmpty() ? m_version->text()
                                              : m_version->text() + QLatin1Char('\n') + detail);
}

void Card::layout() {
    const int w = width();
    placeInParent(m_title, QRect(20, 18, w - 40, 26));
    placeInParent(m_summary, QRect(20, 51, w - 40, 20));
    placeInParent(m_version, QRect(20, 83, w - 40, 20));
    placeInParent(m_detail, QRect(20, 110, w - 40, 38));
    const int actionWidth = grownWidth(m_action, 108, 160);
    const int openWidth = grownWidth(m_open, 90, 130);
    const int actionX = w - 20 - actionWidth;
    const int openX = actionX - 8 - openWidth;
    placeInParent(m_progress, QRect(20, 163, openX - 34, 16));
    placeInParent(m_action, QRect(actionX, 153, actionWidth, 32));
    placeInParent(m_open, QRect(openX, 153, openWidth, 32));
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    painter.fillPath(path, Palette::panel.resolve());
    painter.strokePath(path, QPen(Palette::border.resolve(), 1));
}

void Card::resizeEvent(QResizeEvent* event) {
    layout();
    QWidget::resizeEvent(event);
}

void Card::contextMenuEvent(QContextMenuEvent* event) {
    // The buttons leave the event to the card, so the menu key works wherever the focus is
    // on it. Whoever wired the menu sets its items' states when it is about to show.
    m_menu->popup(event->globalPos());
    event->accept();
}

void Card::changeEvent(QEvent* event) {
    if (isAppearanceChange(event)) {
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace tesmo
