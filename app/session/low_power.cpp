/*
 * Reduces the active power profile, read from a system service, to the two modes the program
 * distinguishes.
 */
#include "session/low_power.h"

#include "session/system_property.h"

namespace tesmo {

void queryPowerMode(QObject* context, std::function<void(PowerMode)> answer) {
    readSystemProperty(context, QStringLiteral("net.hadess.PowerProfiles"),
                       QStringLiteral("/net/hadess/PowerProfiles"),
                       QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("ActiveProfile"),
                       [answer = std::move(answer)](const std::optional<QVariant>& profile) {
                           // A missing value leaves this false, so a failed read counts as normal,
                           // like any profile other than "power-saver".
                           const bool saving =
                               profile && profile->toString() == QLatin1String("power-saver");
                           answer(saving ? PowerMode::lowPower : PowerMode::normal);
                       });
}

} // namespace tesmo
