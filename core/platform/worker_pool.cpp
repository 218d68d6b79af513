/*
 * Provides the worker pool's default way to start a thread and its processor count.
 */
#include "platform/worker_pool.h"

namespace tesmo {

std::jthread startThread(std::function<void()> body) {
    return std::jthread(std::move(body));
}

std::size_t processorsUpTo(std::size_t most) {
    // hardware_concurrency may return 0 when unknown, which becomes 1; a most of 0 also counts as
    // 1, keeping the bounds in order.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                   std::max<std::size_t>(most, 1));
}

} // namespace tesmo
