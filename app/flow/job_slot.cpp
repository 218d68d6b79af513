/*
 * Runs one cancellable job at a time; destruction closes the mailbox before asking the job to
 * stop.
 */
#include "flow/job_slot.h"

namespace tesmo {

JobSlot::~JobSlot() {
    close();
    cancel();
}

void JobSlot::start(Job::Work work) {
    m_job = Job::start(m_mailbox, std::move(work));
}

void JobSlot::cancel() {
    if (m_job) {
        m_job->cancel();
    }
}

void JobSlot::clear() {
    m_committing = false;
    m_job.reset();
}

} // namespace tesmo
