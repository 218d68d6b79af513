/*
 * Formats figures through a QLocale constructed at each call, so a changed default locale applies
 * from the next text on.
 */
#include "view/figures.h"

#include <QLocale>

#include <limits>

namespace tesmo {

QString dateTimeText(std::chrono::system_clock::time_point when) {
    return dateTimeText(QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count(),
        Qt::UTC));
}

QString dateTimeText(const QDateTime& when) {
    return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
}

QString dataSizeText(std::int64_t bytes) {
    double units = static_cast<double>(bytes);
    // Only the choice of decimals uses this scaled value: 4,200,000 becomes 4.2 and gets one,
    // 310,000,000 becomes 310 and gets none.
    while (units >= 1000) {
        units /= 1000;
    }
    // 99.96 would round to "100.0": from there on the whole number says as much.
    const int decimals = bytes >= 1000 && units < 99.95 ? 1 : 0;
    return QLocale().formattedDataSize(bytes, decimals, QLocale::DataSizeSIFormat);
}

QString numberText(std::int64_t value) {
    return QLocale().toString(static_cast<qlonglong>(value));
}

int pluralCount(std::int64_t value) {
    constexpr std::int64_t million = 1'000'000;
    if (value >= 0 && value <= std::numeric_limits<int>::max()) {
        return static_cast<int>(value);
    }
    // For example, 3,000,000,005 gives 5 + 1,000,000 = 1,000,005. Negative values count as 0.
    return value < 0 ? 0 : static_cast<int>(value % million + million);
}

} // namespace tesmo
