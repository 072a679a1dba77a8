#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"

namespace bt {

// Where each kind asked about sits inside a component of one dynamic type, by kind id: its
// offset from the Component, or kNotA. One table per type, kept for the life of the process.
class CastTable {
  public:
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::max();
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();

    [[nodiscard]] static CastTable& For(const std::type_info& type);
    // A small number of its own for every kind T that ComponentCast<T> is used with.
    [[nodiscard]] static size_t NewKindId();

    [[nodiscard]] std::ptrdiff_t& offset(size_t kind) {
        if (kind >= offsets_.size()) offsets_.resize(kind + 1, kUnknown);
        return offsets_[kind];
    }

  private:
    std::vector<std::ptrdiff_t> offsets_;
};

// dynamic_cast from a component to T, with the answer kept per dynamic type. A failed
// dynamic_cast walks the class tree comparing type names, and every frame asks it of every
// component it updates or draws (is it a sprite, a layer, a graphic, a rect?). A component holds
// one Component (nothing derives from it twice), so where its T sits, if it has one, depends on
// its type alone.
template <class T>
[[nodiscard]] T* ComponentCast(Component* from) {
    if (!from) return nullptr;
    static const size_t kind = CastTable::NewKindId();
    if (!from->casts_) from->casts_ = &CastTable::For(typeid(*from));
    std::ptrdiff_t& offset = from->casts_->offset(kind);
    if (offset == CastTable::kUnknown) {
        T* to = dynamic_cast<T*>(from);
        offset =
            to ? reinterpret_cast<char*>(to) - reinterpret_cast<char*>(from) : CastTable::kNotA;
    }
    if (offset == CastTable::kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(from) + offset);
}

}  // namespace bt
