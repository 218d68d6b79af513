#pragma once

// Runs the terminal commands' driver (terminal_driver.cpp) in a child process with a private
// home and the trust and transport of a test's HTTPS server.
#include "bundle_fixture.h"
#include "catalog_fixture.h"
#include "https_server.h"
#include "terminal_driver.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <string>

namespace tesmo::test {

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

inline constexpr int driverMilliseconds = 120'000;

// The driver's environment: no display; HOME is home, whose Applications is the install root;
// XDG_DATA_HOME is data; the configuration, cache, runtime ("runtime") and temporary ("tmp")
// folders lie in home. The driver's root lock waits up to lockWait.
inline QProcessEnvironment driverEnvironment(const std::filesystem::path& home,
                                             const std::filesystem::path& data,
                                             const HttpsServer& server, const CatalogSigner& signer,
                                             std::chrono::milliseconds lockWait) {
    QProcessEnvironment result = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        result.remove(QLatin1String(name));
    }
    const auto set = [&result](const char* name, const std::string& value) {
        result.insert(QLatin1String(name), QString::fromStdString(value));
    };
    set("HOME", home.string());
    set("XDG_DATA_HOME", data.string());
    set("XDG_CONFIG_HOME", (home / ".config").string());
    set("XDG_CACHE_HOME", (home / ".cache").string());
    set("XDG_RUNTIME_DIR", (home / "runtime").string());
    set("TMPDIR", (home / "tmp").string());
    const TransportConfig transport = server.transport();
    set("TESMO_TEST_HOST", server.host());
    set("TESMO_TEST_CATALOG_KEY", signer.publicKey());
    set("TESMO_TEST_CERTIFICATE", testIdentity().certificateHash);
    set("TESMO_TEST_CA_FILE", transport.extraCAFile.string());
    set("TESMO_TEST_CONNECT_TO", transport.connectTo.front());
    set("TESMO_TEST_LOCK_WAIT_MS", std::to_string(lockWait.count()));
    return result;
}

// Waits for a started driver to end; an exit code of -1 when it did not end in time or
// crashed.
inline Finished finish(QProcess& process) {
    const bool ended =
        process.state() == QProcess::NotRunning || process.waitForFinished(driverMilliseconds);
    if (!ended || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Starts the driver with arguments in environment; its standard output is a pipe.
inline void startDriver(QProcess& process, const QStringList& arguments,
                        const QProcessEnvironment& environment) {
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESMO_TERMINAL_DRIVER), arguments);
}

} // namespace tesmo::test
