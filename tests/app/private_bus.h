#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace tesmo::test {

// A message bus daemon of the test's own, so that the program under test talks to it and
// never to the machine's buses. Stopped when it goes.
class PrivateBus {
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus() { stop(); }

    // The daemon's program, or nothing when it is not installed.
    static QString program() {
        return QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    }

    // Starts the daemon and answers its address; empty when it did not start.
    QString start(const QString& program) {
        m_daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                 QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForReadyRead(10000)) {
            return {};
        }
        return QString::fromUtf8(m_daemon.readLine()).trimmed();
    }

    void stop() {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            m_daemon.waitForFinished(5000);
        }
    }

private:
    QProcess m_daemon;
};

} // namespace tesmo::test
