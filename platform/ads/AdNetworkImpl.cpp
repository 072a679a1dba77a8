#include "platform/ads/AdNetworkImpl.h"

#include <algorithm>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"
#include "platform/input/Input.h"

namespace bt {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasWorker = false;
#else
constexpr bool kHasWorker = true;
#endif
// Frame times are sums of float steps: 30 frames of 1/60 s must count as the 0.5 s they are.
constexpr double kTimeSlack = 1e-6;
}  // namespace

AdNetworkImpl::AdNetworkImpl() {
    if (kHasWorker) worker_ = std::thread([this] { WorkerLoop(); });
}

AdNetworkImpl::~AdNetworkImpl() {
    Stop();
}

void AdNetworkImpl::Stop() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workerWake_.notify_all();
    worker_.join();
}

void AdNetworkImpl::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        workerWake_.wait(lock, [this] { return stopping_ || NextDue() != jobs_.end(); });
        if (stopping_) return;
        AnswerNext(lock);
        answered_.notify_all();
    }
}

bool AdNetworkImpl::AnswerNext(std::unique_lock<std::mutex>& lock) {
    auto next = NextDue();
    if (next == jobs_.end()) return false;
    Job job = std::move(*next);
    jobs_.erase(next);
    ++answering_;
    lock.unlock();
    job.answer();
    // Released here, before the pump hears it is done, so nothing it holds outlives the pump.
    job.answer = nullptr;
    lock.lock();
    --answering_;
    return true;
}

std::vector<AdNetworkImpl::Job>::iterator AdNetworkImpl::NextDue() {
    // The earliest due first, request order among equals, so answers queue in a fixed order.
    auto best = jobs_.end();
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
        if (it->afterPump >= pumps_ || it->due > publishedTime_ + kTimeSlack) continue;
        if (best == jobs_.end() || it->due < best->due) best = it;
    }
    return best;
}

void AdNetworkImpl::AddJob(double delay, std::function<void()> answer) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({pumps_, publishedTime_ + delay, std::move(answer)});
    }
    workerWake_.notify_one();
}

void AdNetworkImpl::RequestLoad(const std::shared_ptr<AdSlot>& slot) {
    using State = AdSlot::State;
    if (slot->dropped() || slot->state == State::Loading || slot->state == State::Loaded) return;
    slot->state = State::Loading;
    const AdNetworkSettings& settings = AdNetwork::settings();
    bool fills = settings.fill && !slot->unitId.empty();
    std::weak_ptr<AdSlot> weak = slot;
    if (fills && settings.latency <= 0) {
        // No latency: the network has the ad cached, so it is ready when LoadAd returns.
        slot->state = State::Loaded;
        PostEvent(weak, AdEvent::Loaded);
        return;
    }
    AddJob(std::max(0.0, settings.latency), [this, weak, fills] {
        PostEvent(weak, fills ? AdEvent::Loaded : AdEvent::FailedToLoad);
    });
}

void AdNetworkImpl::RequestInitialize(std::function<void()> onComplete) {
    AddJob(0, [this, onComplete = std::move(onComplete)] {
        initialized_ = true;
        if (onComplete) onComplete();
    });
}

void AdNetworkImpl::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    mainQueue_.push_back(std::move(work));
}

void AdNetworkImpl::PostEvent(const std::weak_ptr<AdSlot>& slot, AdEvent event) {
    Post([slot, event] {
        if (auto owned = slot.lock()) owned->Deliver(event);
    });
}

void AdNetworkImpl::Pump(double now) {
    std::vector<std::function<void()>> work;
    {
        std::unique_lock lock(mutex_);
        publishedTime_ = now;
        ++pumps_;
        // Most frames have nothing due: waking the worker only to find that out would cost two
        // thread switches a frame.
        if (!kHasWorker) {
            while (AnswerNext(lock)) {
            }
        } else if (answering_ > 0 || NextDue() != jobs_.end()) {
            workerWake_.notify_one();
            answered_.wait(lock, [this] { return answering_ == 0 && NextDue() == jobs_.end(); });
        }
    }
    clock_ = now;
    TickFullScreen();
    {
        std::lock_guard lock(mutex_);
        work.swap(mainQueue_);
    }
    // Work queued while this runs waits for the next pump, as it would on a phone.
    for (auto& item : work) item();
}

bool AdNetworkImpl::ShowFullScreen(const std::shared_ptr<AdSlot>& slot) {
    if (overlay_ || slot->dropped() || slot->state != AdSlot::State::Loaded) return false;
    slot->state = AdSlot::State::Shown;
    const AdNetworkSettings& settings = AdNetwork::settings();
    bool rewarded = slot->format == AdFormat::Rewarded;
    overlay_ = std::make_unique<AdOverlay>(
        slot, rewarded, rewarded ? settings.rewardedSeconds : settings.interstitialSeconds,
        rewarded && settings.countdownPays, clock_);
    PostEvent(slot, AdEvent::Opening);
    return true;
}

void AdNetworkImpl::Pay() {
    overlay_->MarkPaid();
    PostEvent(overlay_->slot(), AdEvent::EarnedReward);
}

bool AdNetworkImpl::fullScreenCanPay() const {
    return overlay_ && overlay_->canPay();
}

bool AdNetworkImpl::RewardFullScreen() {
    if (!overlay_ || !overlay_->canPay()) return false;
    Pay();
    overlay_->EndCountdown();
    return true;
}

bool AdNetworkImpl::CloseFullScreen() {
    if (!overlay_) return false;
    std::weak_ptr<AdSlot> slot = overlay_->slot();
    overlay_.reset();
    PostEvent(slot, AdEvent::Closed);
    return true;
}

void AdNetworkImpl::Withdraw(const AdSlot& slot) {
    if (overlay_ && overlay_->slot().lock().get() == &slot) overlay_.reset();
}

void AdNetworkImpl::TickFullScreen() {
    if (!overlay_) return;
    // The ad owns the screen, as another app would on a phone: nothing the player does while it
    // is up reaches the game under it, not even once the ad is gone (the back button outside a
    // level would leave the app; the tap that closes the ad would launch the paddle's ball).
    Input::State& input = Input::state();
    Input::ClaimPointer();
    bool back = input.keysDown.count(Key::Escape) > 0;
    input.keysDown.clear();
    input.wheel = 0;
    if (back || overlay_->CloseTapped(input)) {
        CloseFullScreen();
        return;
    }
    if (overlay_->Tick(clock_) && overlay_->paysAtEnd() && overlay_->canPay()) Pay();
}

}  // namespace bt
