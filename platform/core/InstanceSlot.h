#pragma once

#include "platform/core/Component.h"

namespace bt {

// The class-wide slot through which managers reach each other: it names the live T that woke
// last and reads empty once that one is destroyed. A T that overrides Awake or OnDestroy calls
// the hook of this base first. `Base` is the component T would otherwise derive from; its own
// Awake and OnDestroy still run.
template <class T, class Base = Component>
class InstanceSlot : public Base {
  public:
    using Base::Base;

    static inline T* Instance = nullptr;

    void Awake() override {
        Instance = static_cast<T*>(this);
        Base::Awake();
    }
    // An older copy going away leaves a newer one in the slot.
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
        Base::OnDestroy();
    }
};

}  // namespace bt
