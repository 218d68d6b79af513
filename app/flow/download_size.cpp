#include "flow/download_size.h"

#include <QLocale>

namespace tesmo {

std::string dataSizeText(std::int64_t bytes) {
    double units = static_cast<double>(bytes);
    while (units >= 1000) {
        units /= 1000;
    }
    // 99.96 would round to "100.0": from there on the whole number says as much.
    const int decimals = bytes >= 1000 && units < 99.95 ? 1 : 0;
    return QLocale().formattedDataSize(bytes, decimals, QLocale::DataSizeSIFormat).toStdString();
}

std::string downloadText(const Release& release, std::optional<std::int64_t> installedBuild) {
    const ReleaseDelta* delta = installedBuild ? release.deltaFrom(*installedBuild) : nullptr;
    if (delta == nullptr) {
        return dataSizeText(release.bytes);
    }
    return dataSizeText(delta->bytes) + " of " + dataSizeText(release.bytes);
}

} // namespace tesmo
