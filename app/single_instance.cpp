#include "single_instance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace tesmo {

namespace {

constexpr char request[] = "activate\n";
constexpr char reply[] = "ok\n";
constexpr qint64 requestSize = sizeof(request) - 1;
// A copy that has just taken the lock may not listen yet; one that is busy starting may be
// slow to answer. Beyond this it counts as not answering.
constexpr int answerMilliseconds = 5000;

} // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& name,
                               std::function<void()> activate)
    : m_socketPath(folder + QLatin1Char('/') + name + QStringLiteral(".socket")),
      m_lock(folder + QLatin1Char('/') + name + QStringLiteral(".lock")),
      m_activate(std::move(activate)) {
    // The lock counts as stale only when the copy that holds it has gone, never by its age.
    m_lock.setStaleLockTime(0);
}

SingleInstance::Role SingleInstance::claim() {
    if (m_lock.tryLock(0)) {
        // A socket left behind by a copy that ended without cleaning up answers nobody.
        QLocalServer::removeServer(m_socketPath);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        if (m_server.listen(m_socketPath)) {
            QObject::connect(&m_server, &QLocalServer::newConnection, &m_server,
                             [this] { serve(); });
        }
        return Role::first;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        return Role::unavailable;
    }

    const QDeadlineTimer deadline(answerMilliseconds);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            socket.write(request, requestSize);
            QByteArray answer;
            while (answer.size() < qsizetype(sizeof(reply) - 1) &&
                   socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
                answer += socket.read(16);
            }
            return answer.startsWith(reply) ? Role::forwarded : Role::unanswered;
        }
        QThread::msleep(50);
    }
    return Role::unanswered;
}

void SingleInstance::serve() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!fromThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A caller that says nothing useful in time is let go.
        QTimer::singleShot(answerMilliseconds, socket, [socket] { socket->abort(); });
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (socket->bytesAvailable() < requestSize) {
                return;
            }
            if (socket->read(requestSize) == QByteArray(request, requestSize)) {
                socket->write(reply);
                socket->flush();
                m_activate();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::fromThisUser(qintptr descriptor) {
    // The runtime folder is the user's own, but the peer is asked all the same.
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

} // namespace tesmo
