#include "metered.h"

#include <QNetworkInformation>

namespace tesmo {

void queryNetworkCost(QObject* context, std::function<void(NetworkCost)> answer) {
    NetworkCost cost = NetworkCost::unknown;
    // Only NetworkManager's backend reads the connection's metered flag; another backend
    // would answer "not metered" for connections it knows nothing about.
    if (QNetworkInformation::loadBackendByName(u"networkmanager")) {
        const QNetworkInformation* information = QNetworkInformation::instance();
        if (information != nullptr &&
            information->supports(QNetworkInformation::Feature::Metered)) {
            cost = information->isMetered() ? NetworkCost::metered : NetworkCost::unmetered;
        }
    }
    QMetaObject::invokeMethod(
        context, [answer = std::move(answer), cost] { answer(cost); }, Qt::QueuedConnection);
}

void askNetworkCost(const std::function<void(QObject*, std::function<void(NetworkCost)>)>& query,
                    QObject* context, std::function<void(NetworkCost)> answer) {
    if (query) {
        query(context, std::move(answer));
    } else {
        answer(NetworkCost::unknown);
    }
}

} // namespace tesmo
