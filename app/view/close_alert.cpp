/*
 * Builds the modal questions asked before an app is closed or moved to the Trash, and turns the
 * answer into a bool. Both public makers choose the translated texts and pass them to
 * makeQuestion, which returns the box unshown and owned by the caller. runCloseAlert then shows it
 * and judges the answer by the button's role, so the wording of a title never matters.
 */
#include "view/close_alert.h"

#include <QAbstractButton>
#include <QCoreApplication>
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
    // The box owns both buttons, so these pointers need no cleanup and stay valid as long as the
    // alert.
    QPushButton* yes = alert->addButton(accept, QMessageBox::AcceptRole);
    QPushButton* cancel = alert->addButton(QCoreApplication::translate("CloseAlert", "Cancel"),
                                           QMessageBox::RejectRole);
    // Return presses the default button, which varies with the question; Escape gives "Cancel" in
    // either case.
    alert->setDefaultButton(acceptIsDefault ? yes : cancel);
    alert->setEscapeButton(cancel);
    return alert;
}

} // namespace

// The title is inserted after the translation lookup, so one catalogue entry serves every app.
// Accepting is the default for both reasons, unlike in makeRemovalConfirmation.
std::unique_ptr<QMessageBox> makeCloseAlert(QWidget* parent, const QString& title,
                                            CloseReason reason) {
    if (reason == CloseReason::removal) {
        //: %1 is the app's name.
        return makeQuestion(
            parent,
            QCoreApplication::translate("CloseAlert", "Close %1 and move it to the Trash?")
                .arg(title),
            QCoreApplication::translate("CloseAlert",
                                        "Save any open work in the app\u2019s own prompt."),
            QCoreApplication::translate("CloseAlert", "Close and move to Trash"), true);
    }
    //: %1 is the app's name.
    return makeQuestion(
        parent, QCoreApplication::translate("CloseAlert", "Close %1 and update?").arg(title),
        QCoreApplication::translate("CloseAlert", "Save any open work in the app\u2019s own "
                                                  "prompt. It will reopen after installation."),
        QCoreApplication::translate("CloseAlert", "Close and update"), true);
}

std::unique_ptr<QMessageBox> makeRemovalConfirmation(QWidget* parent, const QString& title) {
    // Nothing is lost by a slip of the Return key: the default answer keeps the app.
    //: %1 is the app's name.
    return makeQuestion(
        parent, QCoreApplication::translate("CloseAlert", "Move %1 to the Trash?").arg(title),
        QCoreApplication::translate("CloseAlert",
                                    "Its data and settings stay where they are. The app can be put "
                                    "back from the Trash or installed again."),
        QCoreApplication::translate("CloseAlert", "Move to Trash"), false);
}

bool runCloseAlert(QMessageBox& alert) {
    alert.exec();
    // Closing the alert any other way, or the program quitting under it, answers "Cancel".
    QAbstractButton* clicked = alert.clickedButton();
    // The null test must come first, as there may be no button whose role could be read. "Cancel"
    // has RejectRole and so gives false.
    return clicked != nullptr && alert.buttonRole(clicked) == QMessageBox::AcceptRole;
}

} // namespace tesmo
