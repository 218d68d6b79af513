#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace tesmo {

// The question asked before running copies of an app are closed for its update: "Close and
// update" first, then "Cancel". Application-modal: the window takes no input until it is
// answered.
std::unique_ptr<QMessageBox> makeCloseAlert(QWidget* parent, const QString& title);

// Shows the alert and waits for the answer; true only for its first button, "Close and update".
using CloseAlertAnswer = std::function<bool(QMessageBox& alert)>;
bool runCloseAlert(QMessageBox& alert);

} // namespace tesmo
