/*
 * Passes a component's timers and routines to the current engine's scheduler, keyed by the
 * component and a name. A delayed call is itself a routine, so CancelInvoke and StopRoutine each
 * end either kind. These calls need a running engine, as Engine::Current throws without one.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace bt {

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Runs after the flag is stored, so an override sees the new value in enabled().
    EnabledChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

namespace {
// Takes fn by value so the suspended coroutine owns it after Invoke has returned.
Routine DelayedCall(float delay, std::function<void()> fn) {
    co_await Wait{delay};
    fn();
}
}  // namespace

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    Engine::Current().scheduler().Start(*this, name, DelayedCall(delay, std::move(fn)));
}

void Component::CancelInvoke(const std::string& name) {
    Engine::Current().scheduler().Stop(*this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    return Engine::Current().scheduler().IsRunning(*this, name);
}

void Component::StartRoutine(Routine routine, const std::string& name) {
    Engine::Current().scheduler().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
    CancelInvoke(name);
}

void Component::StopAllRoutines() {
    Engine::Current().scheduler().StopAll(*this);
}

}  // namespace bt
