#pragma once

#include "platform/work_queue.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace tesmo {

// How the pool starts a thread. Tests give one that fails, to prove that a worker that
// cannot start stops the others rather than leaving them waiting.
using ThreadStarter = std::function<std::jthread(std::function<void()>)>;
std::jthread startThread(std::function<void()> body);

// The processors to use for work spread over threads, at least one and at most most.
std::size_t processorsUpTo(std::size_t most);

// One walker feeds worker threads through a bounded queue; the first failure wins. run()
// calls walk(push) on the calling thread: push(job) hands a job to a worker and answers
// false once anything failed, when the walk should stop. Each worker thread calls
// makeHandler() once (for state of its own, a hasher) and then handler(job) for each job.
// The first exception, of the walk, a handler or a thread that cannot start, is thrown by
// run() after every thread has ended; the queue is closed on every path, so no worker
// waits for ever.
template <typename Job>
class WorkerPool {
public:
    // With no workers, the walk's thread handles each job itself as it is pushed.
    explicit WorkerPool(std::size_t workers, std::size_t capacity = 64,
                        ThreadStarter start = startThread)
        : m_workers(workers), m_queue(capacity), m_start(std::move(start)) {}
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <typename MakeHandler, typename Walk>
    void run(const MakeHandler& makeHandler, const Walk& walk) {
        if (m_workers == 0) {
            auto handler = makeHandler();
            walk([&](Job job) {
                handler(std::move(job));
                return true;
            });
            return;
        }
        {
            std::vector<std::jthread> threads;
            // Declared after the threads, so it runs before they are joined.
            struct Closer {
                WorkQueue<Job>& queue;
                ~Closer() { queue.close(); }
            } closer{m_queue};
            try {
                for (std::size_t i = 0; i < m_workers; ++i) {
                    threads.push_back(m_start([this, &makeHandler] { serve(makeHandler); }));
                }
                walk([this](Job job) { return m_queue.push(std::move(job)); });
            } catch (...) {
                failWithCurrent();
            }
        }
        if (m_failure) {
            std::rethrow_exception(m_failure);
        }
    }

private:
    template <typename MakeHandler>
    void serve(const MakeHandler& makeHandler) {
        try {
            auto handler = makeHandler();
            while (std::optional<Job> job = m_queue.pop()) {
                handler(std::move(*job));
            }
        } catch (...) {
            failWithCurrent();
        }
    }

    // Keeps the exception being handled when it is the first failure.
    void failWithCurrent() {
        if (m_queue.fail()) {
            const std::lock_guard lock(m_mutex);
            m_failure = std::current_exception();
        }
    }

    const std::size_t m_workers;
    WorkQueue<Job> m_queue;
    ThreadStarter m_start;
    std::mutex m_mutex;
    std::exception_ptr m_failure;
};

} // namespace tesmo
