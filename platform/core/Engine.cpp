#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Memory.h"
#include "platform/core/Time.h"

namespace bt {

namespace {
Engine* current = nullptr;
constexpr float kMaxCatchUp = 0.333f;
}  // namespace

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    if (current) throw std::logic_error("only one engine may run at a time");
    current = this;
    Time::Reset();
    backend_->Attach(*this);
}

Engine::~Engine() {
    // Components go first: their destructors may still reach the physics world and the engine.
    scheduler_.Clear();
    scenes_.Clear();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

size_t Engine::NewPartSlot() {
    static size_t slots = 0;
    return slots++;
}

EnginePart& Engine::AddPart(size_t slot, std::unique_ptr<EnginePart> part) {
    if (slot >= partSlots_.size()) partSlots_.resize(slot + 1, nullptr);
    partSlots_[slot] = part.get();
    parts_.push_back(std::move(part));
    return *parts_.back();
}

template <class Fn>
void Engine::ForEachPart(Fn&& fn) {
    // By index: a hook may ask for a part not made yet, which then joins this very round.
    for (size_t i = 0; i < parts_.size(); ++i) fn(*parts_[i]);
}

void Engine::RegisterPending(Component& component) {
    pending_.emplace_back(&component);
}

void Engine::QueueDestroy(GameObject& object) {
    destroyQueue_.emplace_back(&object);
}

void Engine::StartPending() {
    // One that waited already can only become ready once something was shown or moved: the
    // scenes keep many waiting in their hidden panels, too many to look over every frame. Those
    // that waited were all added before the new ones, so the order of adding still holds.
    const bool shown = waitingVersion_ != GameObject::activationVersion();
    if (!shown && pending_.empty()) return;
    waitingVersion_ = GameObject::activationVersion();
    std::vector<Component*> ready;
    auto leaves = [&](const Weak<Component>& w) {
        Component* c = w.get();
        if (!c) return true;
        if (!c->gameObject().activeInHierarchy() || c->gameObject().isDestroyed()) return false;
        ready.push_back(c);
        return true;
    };
    if (shown) std::erase_if(waiting_, leaves);
    std::erase_if(pending_, leaves);
    waiting_.insert(waiting_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    for (Component* c : ready) {
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
    }
    for (Component* c : ready) {
        // An Awake may have removed its own object (a second copy of an app-wide manager).
        if (c->gameObject().isDestroyed() || c->started_) continue;
        c->started_ = true;
        GameObject::TreeChanged();
        if (!c->enabled()) continue;
        c->OnEnable();
        c->Start();
    }
}

template <class Fn>
void Engine::ForEachActiveComponent(Fn&& fn) {
    // The started components of the shown objects, in hierarchy order, are kept while the tree
    // stands still: walking the whole tree three times a frame was most of an idle frame.
    if (activeVersion_ != GameObject::treeVersion()) {
        activeVersion_ = GameObject::treeVersion();
        active_.clear();
        scenes_.ForEachActiveObject([&](GameObject& o) {
            for (const auto& c : o.components())
                if (c->started_) active_.push_back(c.get());
        });
    }
    snapshot_.clear();
    for (Component* c : active_)
        if (c->enabled()) snapshot_.push_back(c);
    // Snapshot first: hooks may create objects; removals wait until the end of the frame. Every
    // object in it was active when it was taken; only a hook that changed the tree since makes
    // the walk up to its root worth it.
    const uint64_t version = GameObject::treeVersion();
    for (size_t i = 0; i < snapshot_.size(); ++i) {
        Component* c = snapshot_[i];
        if (c->enabled() &&
            (GameObject::treeVersion() == version || c->gameObject().activeInHierarchy()))
            fn(*c);
    }
}

void Engine::Frame(float realDelta) {
    realDelta = std::clamp(realDelta, 0.0f, kMaxCatchUp);
    ForEachPart([](EnginePart& p) { p.BeforeEvents(); });
    AppEvents events = backend_->PollEvents();
    ForEachPart([](EnginePart& p) { p.AfterEvents(); });
    if (events.pause) NotifyPause(true);
    if (events.resume) NotifyPause(false);
    if (events.quit) NotifyQuit();
    // A paused or quitting app runs nothing: the phone has taken it off the screen.
    if (paused_ || quitRequested_) return;
    if (scenes_.ApplyPendingLoad()) {
        accumulator_ = 0;
        ForEachPart([this](EnginePart& p) { p.SceneChanged(*backend_); });
        ReturnFreedMemory();
    }
    StartPending();

    Time::unscaledDeltaTime = realDelta;
    Time::unscaledTime += realDelta;
    RunFrameServices();
    // Taken after the services: the ad network's pump may just have put an ad up or taken one
    // down, and the whole frame must agree on whether the game stands.
    Time::deltaTime = suspended_ ? 0 : realDelta * Time::timeScale;
    Time::time += Time::deltaTime;

    accumulator_ += Time::deltaTime;
    while (accumulator_ >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0) {
        accumulator_ -= Time::fixedDeltaTime;
        ++Time::fixedStepCount;
        ForEachActiveComponent([](Component& c) { c.FixedUpdate(); });
        ForEachPart([](EnginePart& p) { p.FixedStep(Time::fixedDeltaTime); });
    }

    Time::fixedStepFraction =
        Time::fixedDeltaTime > 0
            ? std::clamp(static_cast<float>(accumulator_ / Time::fixedDeltaTime), 0.0f, 1.0f)
            : 1.0f;

    ForEachActiveComponent([](Component& c) { c.Update(); });
    scheduler_.Update(Time::deltaTime, Time::unscaledDeltaTime);
    ForEachPart([](EnginePart& p) { p.Advance(Time::deltaTime, Time::unscaledDeltaTime); });
    ForEachActiveComponent([](Component& c) { c.LateUpdate(); });

    // Nobody looks at a headless frame: skipping the draw is what makes whole levels simulate
    // far faster than real time.
    if (!backend_->headless())
        ForEachPart([this](EnginePart& p) { p.DrawFrame(scenes_, *backend_); });
    FlushDestroyed();
    ++Time::frameCount;
}

Engine::FrameServiceId Engine::AddFrameService(std::function<void()> service) {
    static FrameServiceId lastId = 0;
    frameServices_.emplace_back(++lastId, std::move(service));
    return lastId;
}

void Engine::RemoveFrameService(FrameServiceId id) {
    std::erase_if(frameServices_, [id](const auto& entry) { return entry.first == id; });
}

void Engine::RunFrameServices() {
    for (size_t i = 0; i < frameServices_.size(); ++i) {
        // A copy, so a service that removes itself is not destroyed while it runs.
        auto service = frameServices_[i].second;
        service();
    }
}

void Engine::FlushDestroyed() {
    // A component's OnDestroy may remove more objects; keep going until the queue is dry.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& w : queue) {
            GameObject* o = w.get();
            if (!o) continue;
            o->NotifyDestroy();
            if (GameObject* p = o->parent()) {
                p->DetachChild(*o);
            } else if (Scene* s = o->scene()) {
                s->DetachRoot(*o);
            }
        }
    }
}

void Engine::NotifyPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::NotifyQuit() {
    if (quitRequested_) return;
    ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
    quitRequested_ = true;
}

void Engine::Run() {
    double last = backend_->Seconds();
    while (!quitRequested_) {
        double start = backend_->Seconds();
        Frame(static_cast<float>(start - last));
        last = start;
        backend_->PaceFrame(start, paused_ ? 10 : targetFrameRate);
    }
}

}  // namespace bt
