/*
 * Builds the question asked before an app is closed for its update and turns the clicked button
 * into a yes or no.
 */
#include "close_alert.h"

#include <QAbstractButton>
#include <QPushButton>

namespace tesmo {

std::unique_ptr<QMessageBox> makeCloseAlert(QWidget* parent, const QString& title) {
    auto alert = std::make_unique<QMessageBox>(parent);
    alert->setWindowModality(Qt::ApplicationModal);
    alert->setIcon(QMessageBox::Warning);
    alert->setText(QStringLiteral("Close ") + title + QStringLiteral(" and update?"));
    alert->setInformativeText(QStringLiteral("Save any open work in the app\u2019s own prompt. It "
                                             "will reopen after installation."));
    QPushButton* close =
        alert->addButton(QStringLiteral("Close and update"), QMessageBox::AcceptRole);
    QPushButton* cancel = alert->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    // Enter accepts, while Escape or closing the alert counts as "Cancel".
    alert->setDefaultButton(close);
    alert->setEscapeButton(cancel);
    return alert;
}

bool runCloseAlert(QMessageBox& alert) {
    alert.exec();
    // Closing the alert any other way, or the program quitting under it, answers "Cancel".
    QAbstractButton* clicked = alert.clickedButton();
    // Judged by the button's role, not its label, so the accepting button must keep AcceptRole and
    // be the only one with it.
    return clicked != nullptr && alert.buttonRole(clicked) == QMessageBox::AcceptRole;
}

} // namespace tesmo
