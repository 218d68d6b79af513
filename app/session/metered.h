#pragma once

#include "flow/automatic_check_rule.h"

#include <QObject>

#include <functional>

namespace tesmo {

// What NetworkManager's Metered property (its NMMetered values) says of the connection.
NetworkCost networkCostOf(unsigned metered);

// Asks NetworkManager on the system bus whether the primary connection is metered, and
// answers on context's thread, never from within the call. Without a system bus or
// NetworkManager, without an answer within a second, or when it cannot tell, the answer is
// NetworkCost::unknown.
void queryNetworkCost(QObject* context, std::function<void(NetworkCost)> answer);

// Asks query when there is one; without one, answers unknown at once.
void askNetworkCost(const std::function<void(QObject*, std::function<void(NetworkCost)>)>& query,
                    QObject* context, std::function<void(NetworkCost)> answer);

} // namespace tesmo
