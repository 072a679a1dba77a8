/*
 * Runs coroutines on behalf of components, resuming each when its wait ends. The scheduler owns
 * the raw coroutine handles, so every path that drops one destroys it first. A null handle marks a
 * dead entry, which Update skips and finally erases. Routines started during Update collect in a
 * second list and join the main one at its end.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace bt {

Scheduler::~Scheduler() {
    Clear();
}

void Scheduler::Clear() {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list)
            if (e.routine) e.routine.destroy();
        list->clear();
    }
}

// A finished routine stays suspended at its end, so done() can still be read here and the caller
// has to destroy the frame.
bool Scheduler::ResumeAndCheckDone(Entry& e) {
    e.routine.resume();
    return e.routine.done();
}

void Scheduler::Start(Component& owner, std::string name, Routine routine) {
    Entry e{Weak<Component>(&owner), std::move(name), routine.Release()};
    if (ResumeAndCheckDone(e)) {
        e.routine.destroy();
        return;
    }
    (updating_ ? added_ : entries_).push_back(std::move(e));
}

void Scheduler::Stop(const Component& owner, const std::string& name) {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) {
            if (e.routine && e.owner.get() == &owner && e.name == name) {
                e.routine.destroy();
                // The entry is emptied, not erased, because Update may be walking the list by
                // index when a routine calls this.
                e.routine = {};
            }
        }
    }
}

void Scheduler::StopAll(const Component& owner) {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) {
            if (e.routine && e.owner.get() == &owner) {
                e.routine.destroy();
                e.routine = {};
            }
        }
    }
}

bool Scheduler::IsRunning(const Component& owner, const std::string& name) const {
    for (const auto* list : {&entries_, &added_})
        for (const auto& e : *list)
            if (e.routine && e.owner.get() == &owner && e.name == name) return true;
    return false;
}

void Scheduler::Update(float scaledDelta, float unscaledDelta) {
    // While this is set, Start adds to the other list, so entries_ cannot reallocate and the
    // reference `e` survives a resume.
    updating_ = true;
    // Indexing, not iterators: a resumed routine may stop others of the same owner.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.routine) continue;
        if (!e.owner) {
            e.routine.destroy();
            e.routine = {};
            continue;
        }
        auto& p = e.routine.promise();
        if (p.nextFrame) {
            // A wait begun in frame 10 is passed over while the count is still 10 and resumes at
            // 11.
            if (p.suspendedFrame == Time::frameCount) continue;
            p.nextFrame = false;
        } else {
            // With a wait of 0.5 and steps of 0.2 the rest goes 0.3, 0.1, -0.1, so the third
            // update resumes it; the overshoot is not carried into the next wait.
            p.wait -= p.realtime ? unscaledDelta : scaledDelta;
            if (p.wait > 0) continue;
        }
        if (ResumeAndCheckDone(e)) {
            e.routine.destroy();
            e.routine = {};
        }
    }
    updating_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.routine; });
    for (auto& e : added_) entries_.push_back(std::move(e));
    added_.clear();
}

}  // namespace bt
