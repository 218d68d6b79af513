#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tesmo::test {

// A server program that a test starts for itself and that says where it serves in the first
// line of its standard output. Stopped when it goes.
class ServingProcess {
public:
    ServingProcess() = default;
    ServingProcess(const ServingProcess&) = delete;
    ServingProcess& operator=(const ServingProcess&) = delete;
    ~ServingProcess() { stop(); }

    // Starts program and answers that first line; empty when it did not start.
    QString start(const QString& program, const QStringList& arguments) {
        m_server.start(program, arguments);
        if (!m_server.waitForReadyRead(10000)) {
            return {};
        }
        return QString::fromUtf8(m_server.readLine()).trimmed();
    }

    void stop() {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }

private:
    QProcess m_server;
};

} // namespace tesmo::test
