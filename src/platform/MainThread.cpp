/*
 * Queues steps under a mutex and runs them in batches on the thread that drains.
 */
#include "platform/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> takePosted() {
    const std::lock_guard lock(mutex);
    // The batch is run after the lock is released, so a step may post without deadlock.
    return std::exchange(posted, {});
}

}  // namespace

void MainThread::post(std::function<void()> step) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(step));
}

void MainThread::drain() {
    for (const auto& step : takePosted()) step();
}
