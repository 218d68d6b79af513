#include "view/close_alert.h"

#include <QAbstractButton>
#include <QPushButton>

namespace tesmo {

namespace {

std::unique_ptr<QMessageBox> makeQuestion(QWidget* parent, const QString& text,
                                          const QString& informativeText, const QString& accept,
                                          bool acceptIsDefault) {
    auto alert = std::make_unique<QMessageBox>(parent);
    alert->setWindowModality(Qt::ApplicationModal);
    alert->setIcon(QMessageBox::Warning);
    alert->setText(text);
    alert->setInformativeText(informativeText);
    QPushButton* yes = alert->addButton(accept, QMessageBox::AcceptRole);
    QPushButton* cancel = alert->addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    alert->setDefaultButton(acceptIsDefault ? yes : cancel);
    alert->setEscapeButton(cancel);
    return alert;
}

} // namespace

std::unique_ptr<QMessageBox> makeCloseAlert(QWidget* parent, const QString& title,
                                            CloseReason reason) {
    if (reason == CloseReason::removal) {
        return makeQuestion(
            parent, QStringLiteral("Close ") + title + QStringLiteral(" and move it to the Trash?"),
            QStringLiteral("Save any open work in the app\u2019s own prompt."),
            QStringLiteral("Close and move to Trash"), true);
    }
    return makeQuestion(parent, QStringLiteral("Close ") + title + QStringLiteral(" and update?"),
                        QStringLiteral("Save any open work in the app\u2019s own prompt. It "
                                       "will reopen after installation."),
                        QStringLiteral("Close and update"), true);
}

std::unique_ptr<QMessageBox> makeRemovalConfirmation(QWidget* parent, const QString& title) {
    // Nothing is lost by a slip of the Return key: the default answer keeps the app.
    return makeQuestion(parent, QStringLiteral("Move ") + title + QStringLiteral(" to the Trash?"),
                        QStringLiteral("Its data and settings stay where they are. The app can "
                                       "be put back from the Trash or installed again."),
                        QStringLiteral("Move to Trash"), false);
}

bool runCloseAlert(QMessageBox& alert) {
    alert.exec();
    // Closing the alert any other way, or the program quitting under it, answers "Cancel".
    QAbstractButton* clicked = alert.clickedButton();
    return clicked != nullptr && alert.buttonRole(clicked) == QMessageBox::AcceptRole;
}

} // namespace tesmo
