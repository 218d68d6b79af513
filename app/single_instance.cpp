#include "single_instance.h"

#include "own_file.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tesmo {

namespace {

constexpr char requestWord[] = "activate";
constexpr char refreshWord[] = "refresh";
constexpr char reply[] = "ok\n";
// Activation tokens are short opaque texts; a request is one line of at most this much.
constexpr qsizetype maxTokenSize = 512;
constexpr qsizetype maxRequestSize = maxTokenSize + 16;
// A copy that has just taken the lock may not listen yet; one that is busy starting may be
// slow to answer. Beyond this it counts as not answering.
constexpr int answerMilliseconds = 5000;
// Out of descriptors, the server waits this long before it accepts again.
constexpr int acceptPauseMilliseconds = 250;

bool validToken(const QByteArray& token) {
    if (token.isEmpty() || token.size() > maxTokenSize) {
        return false;
    }
    for (const char c : token) {
        if (c < 0x21 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

bool fromThisUser(int descriptor) {
    // The runtime folder is the user's own, but the peer is asked all the same.
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

QString socketPathIn(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name + QStringLiteral(".socket");
}

// Sends one request line to the running copy's socket at path and answers whether it replied
// "ok" before deadline. Only a socket of this user is asked: a link there is not followed, and
// with nothing there no copy runs.
bool sendRequest(const QString& path, const QByteArray& line, const QDeadlineTimer& deadline) {
    if (inspectOwnFile(path, OwnFileKind::socket, 0) != OwnFile::usable) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
        return false;
    }
    socket.write(line);
    QByteArray answer;
    while (answer.size() < qsizetype(sizeof(reply) - 1) &&
           socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        answer += socket.read(16);
    }
    return answer.startsWith(reply);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& name,
                               std::function<void(const QString& token)> activate)
    : m_lockPath(folder + QLatin1Char('/') + name + QStringLiteral(".lock")),
      m_socketPath(socketPathIn(folder, name)), m_activate(std::move(activate)) {}

SingleInstance::~SingleInstance() {
    m_listener.reset();
    if (m_listening >= 0) {
        ::close(m_listening);
        // Only the socket file this copy made: a later copy may have replaced it.
        struct stat status {};
        const QByteArray path = QFile::encodeName(m_socketPath);
        if (::lstat(path.constData(), &status) == 0 && status.st_dev == m_socketDevice &&
            status.st_ino == m_socketInode) {
            ::unlink(path.constData());
        }
    }
    if (m_lock >= 0) {
        // Closing releases the lock; the empty file stays for the next copy.
        ::close(m_lock);
    }
}

QByteArray SingleInstance::request(const QString& activationToken) {
    QByteArray line = requestWord;
    const QByteArray token = activationToken.toUtf8();
    if (validToken(token)) {
        line += ' ' + token;
    }
    return line + '\n';
}

std::optional<QString> SingleInstance::tokenOfRequest(const QByteArray& line) {
    if (!line.endsWith('\n') || line.size() > maxRequestSize) {
        return std::nullopt;
    }
    const QByteArray words = line.chopped(1);
    if (words == requestWord) {
        return QString();
    }
    const QByteArray prefix = QByteArray(requestWord) + ' ';
    if (!words.startsWith(prefix) || !validToken(words.mid(prefix.size()))) {
        return std::nullopt;
    }
    return QString::fromLatin1(words.mid(prefix.size()));
}

QByteArray SingleInstance::refreshRequest() {
    return QByteArray(refreshWord) + '\n';
}

SingleInstance::Role SingleInstance::claim(const QString& activationToken) {
    switch (takeLock()) {
    case Lock::taken:
        if (!listen()) {
            logOwnFile(QStringLiteral("cannot listen at %1; a later start will not find this "
                                      "window.")
                           .arg(m_socketPath));
        }
        return Role::first;
    case Lock::unavailable:
        return Role::unavailable;
    case Lock::held:
        break;
    }
    return ask(activationToken);
}

SingleInstance::Lock SingleInstance::takeLock() {
    const QByteArray path = QFile::encodeName(m_lockPath);
    // Once for what is there, once more after replacing something foreign.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Never through a link, and a FIFO does not block the open.
        const int fd =
            ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        bool foreign = false;
        if (fd < 0) {
            foreign = inspectOwnFile(m_lockPath, OwnFileKind::regular, 0) == OwnFile::foreign;
        } else {
            struct stat status {};
            foreign = ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
                      status.st_uid != ::geteuid();
            if (!foreign) {
                if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                    m_lock = fd;
                    return Lock::taken;
                }
                const int error = errno;
                ::close(fd);
                return error == EWOULDBLOCK ? Lock::held : Lock::unavailable;
            }
            ::close(fd);
        }
        if (!foreign) {
            // No folder to hold it, or no permission there.
            return Lock::unavailable;
        }
        logOwnFile(
            QStringLiteral("%1 is not a lock file of this user; it is replaced.").arg(m_lockPath));
        if (!clearOwnFile(m_lockPath)) {
            return Lock::unavailable;
        }
    }
    return Lock::unavailable;
}

bool SingleInstance::listen() {
    // The lock is this copy's, so nothing at the socket's path answers for a running copy: a
    // socket left by one that ended without cleaning up, or something foreign, goes.
    if (inspectOwnFile(m_socketPath, OwnFileKind::socket, 0) == OwnFile::foreign) {
        logOwnFile(
            QStringLiteral("%1 is not a socket of this user; it is replaced.").arg(m_socketPath));
    }
    if (!clearOwnFile(m_socketPath)) {
        return false;
    }
    const QByteArray path = QFile::encodeName(m_socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path))) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(path.constData(), 0600) != 0 || ::lstat(path.constData(), &status) != 0 ||
        ::listen(fd, maxPeers) != 0) {
        ::close(fd);
        return false;
    }
    m_listening = fd;
    m_socketDevice = status.st_dev;
    m_socketInode = status.st_ino;
    m_listener = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_listener.get(), &QSocketNotifier::activated, m_listener.get(),
                     [this] { acceptPeers(); });
    return true;
}

void SingleInstance::acceptPeers() {
    for (;;) {
        const int peer = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer >= 0) {
            // Beyond the few callers served at once, a caller is let go and tries again.
            if (m_peers >= maxPeers || !fromThisUser(peer)) {
                ::close(peer);
            } else {
                serve(peer);
            }
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            // Out of descriptors or memory: the callers wait in the queue while the program
            // frees some, and the socket keeps listening.
            m_listener->setEnabled(false);
            QTimer::singleShot(acceptPauseMilliseconds, m_listener.get(),
                               [this] { m_listener->setEnabled(true); });
        }
        return;
    }
}

void SingleInstance::serve(int descriptor) {
    // The callers go with the listener.
    auto* socket = new QLocalSocket(m_listener.get());
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(descriptor);
        delete socket;
        return;
    }
    ++m_peers;
    QObject::connect(socket, &QObject::destroyed, m_listener.get(), [this] { --m_peers; });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A caller that says nothing useful in time is let go.
    QTimer::singleShot(peerMilliseconds, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > maxRequestSize) {
                socket->abort();
                socket->deleteLater();
            }
            return;
        }
        const QByteArray line = socket->readLine(maxRequestSize + 1);
        if (line == refreshRequest()) {
            socket->write(reply);
            socket->flush();
            if (m_refresh) {
                m_refresh();
            }
        } else if (const std::optional<QString> token = tokenOfRequest(line)) {
            socket->write(reply);
            socket->flush();
            m_activate(*token);
        }
        socket->disconnectFromServer();
    });
}

SingleInstance::Role SingleInstance::ask(const QString& activationToken) const {
    const QByteArray line = request(activationToken);
    const QDeadlineTimer deadline(answerMilliseconds);
    while (!deadline.hasExpired()) {
        if (sendRequest(m_socketPath, line, deadline)) {
            return Role::forwarded;
        }
        // Nothing answers yet, or the running copy let go while it served others: ask again.
        QThread::msleep(50);
    }
    return Role::unanswered;
}

bool SingleInstance::tellToRefresh(const QString& folder, const QString& name, int milliseconds) {
    return sendRequest(socketPathIn(folder, name), refreshRequest(), QDeadlineTimer(milliseconds));
}

} // namespace tesmo
