#include "platform/worker_pool.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <system_error>

namespace tesmo {

namespace {

// Starts the first count threads and then fails as the system does when it has no more.
ThreadStarter failingAfter(std::size_t count) {
    auto started = std::make_shared<std::size_t>(0);
    return [started, count](std::function<void()> body) {
        if ((*started)++ >= count) {
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        return std::jthread(std::move(body));
    };
}

} // namespace

TEST(WorkerPool, EveryJobIsHandledOnceWhateverTheNumberOfWorkers) {
    for (const std::size_t workers : {0u, 1u, 4u}) {
        SCOPED_TRACE(workers);
        std::atomic<int> sum = 0;
        std::atomic<int> handlers = 0;
        WorkerPool<int> pool(workers, 2);
        pool.run(
            [&] {
                ++handlers;
                return [&](int job) {
                    sum += job;
                };
            },
            [](const auto& push) {
                for (int i = 1; i <= 100; ++i) {
                    ASSERT_TRUE(push(i));
                }
            });
        EXPECT_EQ(sum, 5050);
        EXPECT_EQ(handlers, std::max<int>(1, static_cast<int>(workers)));
    }
}

TEST(WorkerPool, TheFirstFailureWinsAndStopsTheWalk) {
    struct Case {
        const char* name;
        bool workerFails;
        bool walkFails;
        const char* expected;
    };
    const Case cases[] = {
        {"a worker", true, false, "worker"},
        {"the walk", false, true, "walk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkerPool<int> pool(3, 4);
        int pushed = 0;
        try {
            pool.run(
                [&] {
                    return [&](int job) {
                        if (c.workerFails && job == 10) {
                            throw std::runtime_error("worker");
                        }
                    };
                },
                [&](const auto& push) {
                    for (int i = 0; i < 1000000; ++i) {
                        if (c.walkFails && i == 10) {
                            throw std::runtime_error("walk");
                        }
                        if (!push(i)) {
                            return;
                        }
                        ++pushed;
                    }
                });
            ADD_FAILURE() << "the run succeeded";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.expected);
        }
        EXPECT_LT(pushed, 1000000);
    }
}

TEST(WorkerPool, AWorkerThatCannotStartFailsTheRunWithoutLeavingTheOthersWaiting) {
    for (const std::size_t started : {0u, 1u, 2u}) {
        SCOPED_TRACE(started);
        std::atomic<int> handled = 0;
        bool walked = false;
        WorkerPool<int> pool(3, 4, failingAfter(started));
        try {
            pool.run(
                [&] {
                    return [&](int) {
                        ++handled;
                    };
                },
                [&](const auto&) { walked = true; });
            ADD_FAILURE() << "the run succeeded";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::resource_unavailable_try_again);
        }
        // Reaching this line at all is the point: the started workers were not left in pop().
        EXPECT_FALSE(walked);
        EXPECT_EQ(handled, 0);
    }
}

} // namespace tesmo
