#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace tesmo {

// Why running copies of an app are to be closed.
enum class CloseReason { update, removal };

// The question asked before running copies of an app are closed for its update ("Close and
// update" first, then "Cancel") or its removal ("Close and move to Trash", "Cancel").
// Application-modal: the window takes no input until it is answered.
std::unique_ptr<QMessageBox> makeCloseAlert(QWidget* parent, const QString& title,
                                            CloseReason reason = CloseReason::update);

// The question asked before an app is moved to the trash: it names the app and says that its
// data stays. "Move to Trash" first, then "Cancel", which is also the default.
std::unique_ptr<QMessageBox> makeRemovalConfirmation(QWidget* parent, const QString& title);

// Shows the alert and waits for the answer; true only for its first button ("Close and
// update", "Move to Trash").
using CloseAlertAnswer = std::function<bool(QMessageBox& alert)>;
bool runCloseAlert(QMessageBox& alert);

} // namespace tesmo
