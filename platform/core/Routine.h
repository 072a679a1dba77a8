#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/core/Time.h"

namespace bt {

// A timed step sequence written as a C++20 coroutine. It is owned by the Scheduler, which resumes
// it when its wait is over and destroys it with the component that started it.
class Routine {
  public:
    struct promise_type {
        float wait = 0;         // seconds left before the next resume
        bool realtime = false;  // the wait counts unscaled time
        bool nextFrame = false;
        long suspendedFrame = 0;  // the frame a NextFrame wait began in

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// co_await Wait(s): resume after s seconds of game (scaled) time.
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = seconds;
        h.promise().realtime = false;
        h.promise().nextFrame = false;
    }
    void await_resume() const noexcept {}
};

// co_await WaitRealtime(s): resume after s seconds of unscaled time.
struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = seconds;
        h.promise().realtime = true;
        h.promise().nextFrame = false;
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume on the next frame's update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = 0;
        h.promise().nextFrame = true;
        h.promise().suspendedFrame = Time::frameCount;
    }
    void await_resume() const noexcept {}
};

}  // namespace bt
