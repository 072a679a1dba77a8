#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ads/AdSlot.h"

namespace bt {

class AdOverlay;

// The simulated network behind AdNetwork: a worker thread that answers loads and initialisation
// requests once they are due, the queue of work for the frame thread, and the full-screen ad on
// screen. A request is never answered between frames: it waits for a later pump whose time has
// reached its due time, and that pump waits for the answer, so runs are the same every time.
// A build without threads (the browser page) has no worker: the pump answers what is due itself,
// at the same moment the worker would have.
class AdNetworkImpl {
  public:
    AdNetworkImpl();
    ~AdNetworkImpl();
    AdNetworkImpl(const AdNetworkImpl&) = delete;
    AdNetworkImpl& operator=(const AdNetworkImpl&) = delete;

    // Joins the worker; requests not yet answered never will be. Frame thread.
    void Stop();

    // Frame thread: asks for an ad for the slot, with the fill and latency of the live settings.
    // Ignored while the slot is loading or holds an ad not yet shown, or once it was dropped.
    void RequestLoad(const std::shared_ptr<AdSlot>& slot);
    // `onComplete` runs on the worker at the next pump.
    void RequestInitialize(std::function<void()> onComplete);
    [[nodiscard]] bool initialized() const { return initialized_; }

    // Any thread: `work` runs on the frame thread at the next pump.
    void Post(std::function<void()> work);
    // The event reaches the slot's owner at the next pump, if the owner is still there.
    void PostEvent(const std::weak_ptr<AdSlot>& slot, AdEvent event);
    // Frame thread: publishes the time, waits for every due answer, then runs the queued work.
    void Pump(double now);

    // Frame thread. Puts the slot's loaded ad on screen; false (and nothing shown) when it is not
    // loaded or another full-screen ad is up.
    bool ShowFullScreen(const std::shared_ptr<AdSlot>& slot);
    [[nodiscard]] bool fullScreenShowing() const { return overlay_ != nullptr; }
    [[nodiscard]] bool fullScreenCanPay() const;
    // The rewarded ad on screen pays now and its countdown ends; false if it cannot pay (again).
    bool RewardFullScreen();
    // Takes the full-screen ad down with its closed event; false if none is up.
    bool CloseFullScreen();
    // Takes the slot's ad off the screen without an event: its owner has dropped it.
    void Withdraw(const AdSlot& slot);

  private:
    struct Job {
        uint64_t afterPump;            // only a pump later than this one may answer it
        double due;                    // network time, seconds
        std::function<void()> answer;  // runs on the worker, outside the lock
    };

    void WorkerLoop();
    // Takes the next due job out and runs its answer outside the lock; false when none is due.
    bool AnswerNext(std::unique_lock<std::mutex>& lock);
    void AddJob(double delay, std::function<void()> answer);
    [[nodiscard]] std::vector<Job>::iterator NextDue();
    void Pay();
    void TickFullScreen();

    std::mutex mutex_;
    std::condition_variable workerWake_;
    std::condition_variable answered_;
    std::vector<Job> jobs_;                         // guarded, in request order
    std::vector<std::function<void()>> mainQueue_;  // guarded
    uint64_t pumps_ = 0;                            // guarded
    double publishedTime_ = 0;                      // guarded
    int answering_ = 0;                             // guarded: jobs taken, not finished
    bool stopping_ = false;                         // guarded
    std::atomic<bool> initialized_{false};

    double clock_ = 0;                    // frame thread's copy of the published time
    std::unique_ptr<AdOverlay> overlay_;  // frame thread only
    std::thread worker_;
};

}  // namespace bt
