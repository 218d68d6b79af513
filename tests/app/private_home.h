#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace tesmo::test {

// Points HOME and the XDG configuration and data folders into home, so that the settings
// and data of a test run never touch the user's own.
inline void usePrivateHome(const QTemporaryDir& home) {
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
}

} // namespace tesmo::test
