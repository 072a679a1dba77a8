#pragma once

#include "platform/core/InstanceSlot.h"

namespace bt {

// Moves `self`'s object into the scene that survives loads when `first`, else removes it at the
// end of the frame. Returns `first`.
bool KeepFirstAcrossLoads(Component& self, bool first);

// A T of which the whole run keeps one: the first to wake takes the slot and survives scene
// loads; a later copy (every scene builds one, so any scene can come first) removes itself.
template <class T>
class KeptInstance : public InstanceSlot<T> {
  public:
    void Awake() override {
        if (KeepFirstAcrossLoads(*this, this->Instance == nullptr)) InstanceSlot<T>::Awake();
    }

  protected:
    // This is the copy the run keeps (false for a copy on its way out).
    [[nodiscard]] bool kept() const { return this->Instance == this; }
};

}  // namespace bt
