#include "session/single_instance.h"

#include "platform/file_descriptor.h"
#include "session/path_occupant.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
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

// Waits until descriptor is ready for events, or the deadline passes; whether it is ready.
bool waitFor(int descriptor, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd entry{descriptor, events, 0};
        const qint64 remaining = deadline.remainingTime();
        const int ready = ::poll(&entry, 1, remaining < 0 ? -1 : static_cast<int>(remaining));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// The address of the socket at path; nothing when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof(address.sun_path))) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return address;
}

// Sends one request line to the running copy's socket at path and answers whether it replied
// "ok" before deadline. Only a socket of this user is asked: a link there is not followed, and
// with nothing there no copy runs.
bool sendRequest(const QString& path, const QByteArray& line, const QDeadlineTimer& deadline) {
    if (inspectOwnFile(path, OwnFileKind::socket, 0) != OwnFile::usable) {
        return false;
    }
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address) {
        return false;
    }
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0) {
        return false;
    }
    // A copy busy with other callers has a full queue, which refuses at once: try again.
    while (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address),
                     sizeof(*address)) != 0) {
        if (errno != EINTR && (errno != EAGAIN || deadline.hasExpired())) {
            return false;
        }
        QThread::msleep(10);
    }
    if (!fromThisUser(socket.get())) {
        return false;
    }
    for (qsizetype sent = 0; sent < line.size();) {
        const ssize_t written = ::send(socket.get(), line.constData() + sent,
                                       static_cast<std::size_t>(line.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
        } else if ((errno != EAGAIN && errno != EINTR) ||
                   !waitFor(socket.get(), POLLOUT, deadline)) {
            return false;
        }
    }
    QByteArray answer;
    char received[sizeof(reply)];
    while (answer.size() < qsizetype(sizeof(reply) - 1) &&
           waitFor(socket.get(), POLLIN, deadline)) {
        const ssize_t count = ::recv(socket.get(), received, sizeof(received), 0);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) {
            break;
        }
        if (count > 0) {
            answer.append(received, count);
        }
    }
    return answer.startsWith(reply);
}

// One caller of the running copy: its connection, read as it becomes readable, and what it
// has sent so far. Deleting it hangs up.
class Caller : public QObject {
public:
    Caller(int descriptor, QObject* parent)
        : QObject(parent), m_descriptor(descriptor),
          m_readable(descriptor, QSocketNotifier::Read, this) {}

    QSocketNotifier* readable() { return &m_readable; }

    // The first line the caller sent, once it is complete; nothing while it is not. Whether
    // the caller is still worth listening to goes to open: not when it hung up, failed, or
    // sent more than a request holds without ending the line.
    std::optional<QByteArray> readLine(bool& open) {
        char buffer[maxRequestSize + 1];
        const qsizetype room = maxRequestSize + 1 - m_received.size();
        const ssize_t count = ::recv(m_descriptor.get(), buffer, static_cast<std::size_t>(room), 0);
        open = count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
        if (count > 0) {
            m_received.append(buffer, count);
        }
        const qsizetype end = m_received.indexOf('\n');
        if (end >= 0) {
            return m_received.first(end + 1);
        }
        open = open && m_received.size() <= maxRequestSize;
        return std::nullopt;
    }

    // Answers that the request was taken; the answer fits in any socket's buffer.
    void answer() { (void)::send(m_descriptor.get(), reply, sizeof(reply) - 1, MSG_NOSIGNAL); }

private:
    // Closed after the notifier on it is gone.
    FileDescriptor m_descriptor;
    QSocketNotifier m_readable;
    QByteArray m_received;
};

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
    const std::optional<sockaddr_un> address = socketAddress(m_socketPath);
    if (!address) {
        return false;
    }
    const QByteArray path = QFile::encodeName(m_socketPath);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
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
    auto* caller = new Caller(descriptor, m_listener.get());
    ++m_peers;
    QObject::connect(caller, &QObject::destroyed, m_listener.get(), [this] { --m_peers; });
    // A caller that says nothing useful in time is let go.
    QTimer::singleShot(peerMilliseconds, caller, [caller] { caller->deleteLater(); });
    QObject::connect(caller->readable(), &QSocketNotifier::activated, caller, [this, caller] {
        bool open = true;
        const std::optional<QByteArray> line = caller->readLine(open);
        if (!line) {
            if (!open) {
                caller->readable()->setEnabled(false);
                caller->deleteLater();
            }
            return;
        }
        // One request per connection: whatever the answer, the caller is let go.
        caller->readable()->setEnabled(false);
        caller->deleteLater();
        if (*line == refreshRequest()) {
            caller->answer();
            if (m_refresh) {
                m_refresh();
            }
        } else if (const std::optional<QString> token = tokenOfRequest(*line)) {
            caller->answer();
            m_activate(*token);
        }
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
