#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace tesmo {

// Hands jobs from one producer to worker threads. At most capacity jobs wait at a time, so
// the producer holds only a few of what jobs own (open files) at once. The first failure,
// on either side, stops everyone: pushing answers false, popping answers nothing, and the
// waiting jobs are dropped.
template <typename Job>
class WorkQueue {
public:
    explicit WorkQueue(std::size_t capacity) : m_capacity(capacity) {}
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // Waits for room; false when the queue has failed.
    bool push(Job job) {
        std::unique_lock lock(m_mutex);
        m_space.wait(lock, [&] { return m_jobs.size() < m_capacity || m_failed; });
        if (m_failed) {
            return false;
        }
        m_jobs.push_back(std::move(job));
        m_ready.notify_one();
        return true;
    }

    // Waits for a job; nothing once the queue is closed and empty, or has failed.
    std::optional<Job> pop() {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return !m_jobs.empty() || m_closed || m_failed; });
        if (m_failed || m_jobs.empty()) {
            return std::nullopt;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_space.notify_one();
        return job;
    }

    // No more jobs will come: the workers finish those that wait and stop.
    void close() {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_ready.notify_all();
    }

    // True for the call that failed the queue first.
    bool fail() {
        const std::lock_guard lock(m_mutex);
        const bool first = !m_failed;
        m_failed = true;
        m_jobs.clear();
        m_ready.notify_all();
        m_space.notify_all();
        return first;
    }

    bool failed() {
        const std::lock_guard lock(m_mutex);
        return m_failed;
    }

private:
    const std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_space;
    std::deque<Job> m_jobs;
    bool m_closed = false;
    bool m_failed = false;
};

} // namespace tesmo
