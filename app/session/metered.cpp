/*
 * Turns NetworkManager's Metered number into a NetworkCost. The query passes a callback to
 * readSystemProperty, which later hands it the value or nothing, and the callback maps that to a
 * cost before passing it on.
 */
#include "session/metered.h"

#include "session/system_property.h"

namespace tesmo {

NetworkCost networkCostOf(unsigned metered) {
    // NetworkManager's NMMetered: 1 yes and 3 guessed yes, 2 no and 4 guessed no, 0 unknown.
    switch (metered) {
    case 1:
    case 3:
        return NetworkCost::metered;
    case 2:
    case 4:
        return NetworkCost::unmetered;
    default:
        return NetworkCost::unknown;
    }
}

void queryNetworkCost(QObject* context, std::function<void(NetworkCost)> answer) {
    readSystemProperty(context, QStringLiteral("org.freedesktop.NetworkManager"),
                       QStringLiteral("/org/freedesktop/NetworkManager"),
                       QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("Metered"),
                       [answer = std::move(answer)](const std::optional<QVariant>& metered) {
                           bool isNumber = false;
                           // A missing value leaves isNumber false, and toUInt clears it for one
                           // that does not convert, so both end as unknown.
                           const unsigned value = metered ? metered->toUInt(&isNumber) : 0;
                           answer(isNumber ? networkCostOf(value) : NetworkCost::unknown);
                       });
}

void askNetworkCost(const std::function<void(QObject*, std::function<void(NetworkCost)>)>& query,
                    QObject* context, std::function<void(NetworkCost)> answer) {
    // Calling an empty std::function throws, hence the test; without a query the answer runs
    // before the return.
    if (query) {
        query(context, std::move(answer));
    } else {
        answer(NetworkCost::unknown);
    }
}

} // namespace tesmo
