#include "platform/work_queue.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace tesmo {

TEST(WorkQueue, WorkersTakeEveryJobInOrderUntilClosed) {
    WorkQueue<int> queue(2);
    std::vector<int> taken;
    std::thread worker([&] {
        while (std::optional<int> job = queue.pop()) {
            taken.push_back(*job);
        }
    });
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(queue.push(i));
    }
    queue.close();
    worker.join();
    ASSERT_EQ(taken.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(taken[static_cast<std::size_t>(i)], i);
    }
}

TEST(WorkQueue, AFailureReleasesAProducerWaitingForRoomAndDropsTheWaitingJobs) {
    WorkQueue<std::shared_ptr<int>> queue(1);
    const auto job = std::make_shared<int>(1);
    ASSERT_TRUE(queue.push(job));
    bool accepted = true;
    // The queue is full: this push waits until the failure below.
    std::thread producer([&] { accepted = queue.push(job); });
    EXPECT_TRUE(queue.fail());
    producer.join();
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(queue.fail()); // only the first failure counts as first
    EXPECT_TRUE(queue.failed());
    EXPECT_EQ(queue.pop(), std::nullopt);
    EXPECT_EQ(job.use_count(), 1); // the waiting job was let go
}

} // namespace tesmo
