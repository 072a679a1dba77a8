#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Component.h"

namespace bt {

// dynamic_cast from a component to T, with the answer kept per dynamic type. A failed
// dynamic_cast walks the class tree comparing type names, and every frame asks it of every
// component it updates or draws (is it a sprite, a layer, a graphic, a rect?). A component holds
// one Component (nothing derives from it twice), so where its T sits, if it has one, depends on
// its type alone.
template <class T>
[[nodiscard]] T* ComponentCast(Component* from) {
    if (!from) return nullptr;
    constexpr std::ptrdiff_t kNotAT = std::numeric_limits<std::ptrdiff_t>::min();
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto [entry, added] = offsets.try_emplace(&typeid(*from), kNotAT);
    if (added)
        if (T* to = dynamic_cast<T*>(from))
            entry->second = reinterpret_cast<char*>(to) - reinterpret_cast<char*>(from);
    if (entry->second == kNotAT) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(from) + entry->second);
}

}  // namespace bt
