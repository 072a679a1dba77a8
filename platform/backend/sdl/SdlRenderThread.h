#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace bt {

// The thread the SDL renderer lives on. A GL context is current on one thread at a time, so the
// renderer is created, drawn with and destroyed there, one job at a time, while the game's thread
// goes on with its next frame. Jobs are handed over from one thread only, the one that made it.
class SdlRenderThread {
  public:
    static constexpr const char* kName = "bt-render";

    SdlRenderThread();
    // Lets the job in hand finish, then stops; what it threw is dropped.
    ~SdlRenderThread();
    SdlRenderThread(const SdlRenderThread&) = delete;
    SdlRenderThread& operator=(const SdlRenderThread&) = delete;

    // Runs the job there and returns once it is done, throwing what it threw.
    void Call(const std::function<void()>& job);
    // Hands the job over and returns at once, once the job before it is done.
    void Post(std::function<void()> job);
    // Returns once the job in hand is done. What a posted job threw is thrown here, once.
    void Wait();

  private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    bool busy_ = false;  // a job is handed over and not yet done
    bool stopping_ = false;
    std::exception_ptr error_;
    // The handing thread's own note that a job may still be in hand: with none, a wait takes no
    // lock, and the game waits before each of its draws.
    bool handed_ = false;
    std::thread thread_;  // last: it starts once everything above is set
};

}  // namespace bt
