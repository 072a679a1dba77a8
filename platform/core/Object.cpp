#include "platform/core/Object.h"

namespace bt {

namespace {

// Slot table behind the handles: a freed slot bumps its generation so old handles miss.
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used, so a zero handle is always empty
    return slots;
}

std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = this;
    handle_ = {index, slots[index].generation};
}

Object::~Object() {
    auto& slot = Slots()[handle_.index];
    slot.object = nullptr;
    ++slot.generation;
    FreeSlots().push_back(handle_.index);
}

Object* Object::Resolve(Handle h) {
    auto& slots = Slots();
    if (h.index == 0 || h.index >= slots.size()) return nullptr;
    const Slot& slot = slots[h.index];
    return slot.generation == h.generation ? slot.object : nullptr;
}

}  // namespace bt
