#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

namespace tesmo {

// Where background threads deliver their results: a QObject on the main thread. Once the
// mailbox is closed (its owner is being destroyed) nothing more is delivered, so a thread
// that outlives the window never touches a destroyed object.
class Mailbox {
public:
    explicit Mailbox(QObject* receiver);
    ~Mailbox();
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    void close();

    // Background threads that have not finished yet.
    int running() const;

    struct Shared {
        std::mutex mutex;
        QObject* receiver = nullptr;
        std::atomic<int> running{0};

        // Runs delivery on the receiver's thread, unless the mailbox is closed.
        void post(std::function<void()> delivery);
    };
    const std::shared_ptr<Shared>& shared() const { return m_shared; }

private:
    std::shared_ptr<Shared> m_shared;
};

// One background job: a detached thread with its stop source. The work runs on that thread
// and returns what to do on the main thread with its result. Quitting never waits for it.
class Job {
public:
    using Delivery = std::function<void()>;
    using Work = std::function<Delivery(std::stop_token)>;

    static std::unique_ptr<Job> start(Mailbox& mailbox, Work work);

    // Asks the work to stop; it notices at its next cancellation point.
    void cancel() { m_stop.request_stop(); }
    bool cancelled() const { return m_stop.stop_requested(); }

private:
    Job() = default;
    std::stop_source m_stop;
};

} // namespace tesmo
