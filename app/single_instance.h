#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <functional>

namespace tesmo {

// One window per user session. The first start holds a lock file in the user's private
// runtime folder for as long as it runs and listens on a local socket beside it; a later
// start finds the lock taken and asks the running one, through the socket, to bring its
// window to the front.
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

    // activate is called on the main thread each time a later start asks for the window.
    SingleInstance(const QString& folder, const QString& name, std::function<void()> activate);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Becomes the running copy, or asks the running copy to come to the front.
    Role claim();

private:
    void serve();
    static bool fromThisUser(qintptr descriptor);

    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer m_server;
    std::function<void()> m_activate;
};

} // namespace tesmo
