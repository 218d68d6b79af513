#pragma once

#include "platform/lock_file.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <sys/types.h>

namespace tesmo {

// One window per user session. The first start holds a lock file in the user's private
// runtime folder for as long as it runs and listens on a local socket beside it; a later
// start finds the lock taken and asks the running one, through the socket, to bring its
// window to the front, handing over the activation token it was started with. A command of
// the terminal that has changed an install tells the running one, through the same socket,
// to read the installed copies again.
//
// The lock is the program's lock file (LockFile). Whatever another program left at the
// socket's path (a FIFO, a folder, a link, another user's file) is replaced, never opened or
// followed. The running copy
// serves a few callers at a time, each for a short while, and keeps listening when it
// runs out of descriptors: nobody can switch it off by holding connections open.
class SingleInstance {
public:
    enum class Role {
        // This is the one running copy.
        first,
        // A running copy was asked to come to the front: this one ends.
        forwarded,
        // A running copy holds the lock but did not answer in time.
        unanswered,
        // The folder cannot hold a lock: this copy runs on its own.
        unavailable,
    };

    // Callers served at once; a later one is let go at once and tries again.
    static constexpr int maxPeers = 8;
    // How long a caller may take to send its request.
    static constexpr int peerMilliseconds = 2000;
    // How long a command waits for the running copy to take its refresh request.
    static constexpr int refreshMilliseconds = 1000;

    // activate is called on the main thread each time a later start asks for the window,
    // with the activation token that start was given (empty when it had none).
    SingleInstance(const QString& folder, const QString& name,
                   std::function<void(const QString& token)> activate);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Becomes the running copy, or asks the running copy to come to the front and hands it
    // activationToken.
    Role claim(const QString& activationToken = {});

    // Whether this copy listens for later starts.
    bool listening() const { return m_listener != nullptr; }
    // refresh is called on the main thread each time a command says that it has changed an
    // install; nothing is called when it is empty.
    void setRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }

    // Tells the copy running as name in folder, if one runs, to read the installed copies
    // again. Never waits longer than milliseconds, and never for a copy that is not there.
    // Whether the running copy took the request.
    static bool tellToRefresh(const QString& folder, const QString& name,
                              int milliseconds = refreshMilliseconds);

    // The request a later start sends, and the token a request carries; nothing when the
    // request is malformed. A token that no compositor would give (empty, too long, spaces or
    // control characters) is left out of the request.
    static QByteArray request(const QString& activationToken);
    static std::optional<QString> tokenOfRequest(const QByteArray& line);
    // The request of a command that has changed an install.
    static QByteArray refreshRequest();

private:
    enum class Lock { taken, held, unavailable };
    Lock takeLock();
    bool listen();
    void acceptPeers();
    void serve(int descriptor);
    Role ask(const QString& activationToken) const;

    QString m_folder;
    QString m_lockName;
    QString m_socketPath;
    std::function<void(const QString&)> m_activate;
    std::function<void()> m_refresh;
    // Closing it releases the lock; the empty file stays for the next copy.
    std::optional<LockFile> m_lock;
    int m_listening = -1;
    // The socket file this copy made, removed when it ends if nobody replaced it.
    dev_t m_socketDevice = 0;
    ino_t m_socketInode = 0;
    std::unique_ptr<QSocketNotifier> m_listener;
    int m_peers = 0;
};

} // namespace tesmo
