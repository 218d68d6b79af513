#include "flow/job.h"

#include <QMetaObject>

#include <thread>

namespace tesmo {

Mailbox::Mailbox(QObject* receiver) : m_shared(std::make_shared<Shared>()) {
    m_shared->receiver = receiver;
}

Mailbox::~Mailbox() {
    close();
}

void Mailbox::close() {
    const std::lock_guard lock(m_shared->mutex);
    m_shared->receiver = nullptr;
}

int Mailbox::running() const {
    return m_shared->running.load();
}

void Mailbox::Shared::post(std::function<void()> delivery) {
    // Posting under the lock: the receiver cannot be closed and destroyed in between, and
    // Qt drops events still queued for an object when it is destroyed.
    const std::lock_guard lock(mutex);
    if (receiver != nullptr) {
        QMetaObject::invokeMethod(receiver, std::move(delivery), Qt::QueuedConnection);
    }
}

std::unique_ptr<Job> Job::start(Mailbox& mailbox, Work work) {
    std::unique_ptr<Job> job(new Job);
    std::shared_ptr<Mailbox::Shared> shared = mailbox.shared();
    ++shared->running;
    std::thread([shared, work = std::move(work), stop = job->m_stop.get_token()] {
        Delivery delivery = work(stop);
        if (delivery) {
            shared->post(std::move(delivery));
        }
        --shared->running;
    }).detach();
    return job;
}

} // namespace tesmo
