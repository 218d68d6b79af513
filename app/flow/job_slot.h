#pragma once

#include "flow/job.h"

#include <QObject>

#include <memory>

namespace tesmo {

// The one background job the window may run at a time, a check or an install, and the
// mailbox its threads deliver to. Both flows refuse to start while the slot is busy; the
// close and quit rules cancel what runs in it, except while it is committing.
class JobSlot : public QObject {
public:
    JobSlot() = default;
    ~JobSlot() override;
    JobSlot(const JobSlot&) = delete;
    JobSlot& operator=(const JobSlot&) = delete;

    // Whether a job runs.
    bool busy() const { return m_job != nullptr; }
    // Starts work as the job. The slot must be free.
    void start(Job::Work work);
    // Requests cancellation of the job, if one runs; nothing waits for it.
    void cancel();
    // Whether cancellation of the running job was requested.
    bool cancelled() const { return m_job && m_job->cancelled(); }
    // The job has ended: frees the slot, and it is no longer committing.
    void clear();

    // True while the job runs the installation transaction: nothing may interrupt it.
    bool committing() const { return m_committing; }
    void setCommitting(bool committing) { m_committing = committing; }

    // Where every background thread of the window delivers, the job's and others.
    Mailbox& mailbox() { return m_mailbox; }
    // Background threads that have not ended, cancelled or not.
    int threads() const { return m_mailbox.running(); }
    // From here on nothing is delivered: the flows that the deliveries reach are going.
    void close() { m_mailbox.close(); }

private:
    Mailbox m_mailbox{this};
    std::unique_ptr<Job> m_job;
    bool m_committing = false;
};

} // namespace tesmo
