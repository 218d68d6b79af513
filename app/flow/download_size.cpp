#include "flow/download_size.h"

#include "view/figures.h"

#include <QCoreApplication>

namespace tesmo {

std::string downloadText(const Release& release, std::optional<std::int64_t> installedBuild) {
    const ReleaseDelta* delta = installedBuild ? release.deltaFrom(*installedBuild) : nullptr;
    if (delta == nullptr) {
        return dataSizeText(release.bytes).toStdString();
    }
    //: %1 is the size of the delta, %2 the size of the whole archive it stands in for.
    return QCoreApplication::translate("DownloadSize", "%1 of %2")
        .arg(dataSizeText(delta->bytes), dataSizeText(release.bytes))
        .toStdString();
}

} // namespace tesmo
