/*
 * Jobs pass through a single slot from the handing thread to a loop on the worker. Post fills the
 * slot and marks it busy, the loop clears the mark once the job has run, and one condition
 * variable announces both changes. An exception is caught on the worker and kept until Wait
 * rethrows it.
 */
#include "platform/backend/sdl/SdlRenderThread.h"

#include <pthread.h>

#include <utility>

namespace bt {

SdlRenderThread::SdlRenderThread() : thread_([this] { Loop(); }) {}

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
