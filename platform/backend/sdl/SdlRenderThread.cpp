#include "platform/backend/sdl/SdlRenderThread.h"

#include <pthread.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <utility>

namespace bt {

namespace {
// Software GL bins every frame in fresh 64 KiB blocks and frees them when it is drawn. By
// default the C library hands the freed top of the thread's heap back to the system at once, a
// dozen calls a frame, and the next frame takes every page back in faults: a tenth of a frame's
// CPU in the town. Kept up to this much, the pages stay; the peak memory is the same, as those
// pages are in use at every frame's peak anyway.
void KeepFreedHeap() {
#ifdef __GLIBC__
    constexpr int kKept = 8 << 20;
    mallopt(M_TRIM_THRESHOLD, kKept);
#endif
}
}  // namespace

SdlRenderThread::SdlRenderThread() : thread_([this] { Loop(); }) {
    KeepFreedHeap();
}

SdlRenderThread::~SdlRenderThread() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SdlRenderThread::Call(const std::function<void()>& job) {
    Post(job);
    Wait();
}

void SdlRenderThread::Post(std::function<void()> job) {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
        job_ = std::move(job);
        busy_ = true;
    }
    handed_ = true;
    changed_.notify_all();
}

void SdlRenderThread::Wait() {
    if (!handed_) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    handed_ = false;
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void SdlRenderThread::Loop() {
    // Named for profilers and for the benchmarks that weigh its share of a frame.
    pthread_setname_np(pthread_self(), kName);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || stopping_; });
        // A job in hand is run before a stop is obeyed.
        if (!busy_) return;
        std::function<void()> job = std::move(job_);
        lock.unlock();
        std::exception_ptr error;
        try {
            job();
        } catch (...) {
            error = std::current_exception();
        }
        // The job's captures are destroyed on this thread, before a waiter can learn that it is
        // done.
        job = nullptr;
        lock.lock();
        if (error) error_ = error;
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace bt
