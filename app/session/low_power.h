#pragma once

#include "flow/check_rule.h"

#include <QObject>

#include <functional>

namespace tesmo {

// Asks power-profiles-daemon on the system bus whether the power-saver profile is active
// and answers on context's thread. The question never blocks: without a system bus or the
// service, or without an answer within a second, the answer is PowerMode::normal.
void queryPowerMode(QObject* context, std::function<void(PowerMode)> answer);

} // namespace tesmo
