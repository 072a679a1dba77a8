#include "platform/physics/LayerFilter.h"

#include "platform/physics/Collider.h"

namespace bt {

LayerFilter::LayerFilter() {
    rows_.fill(~0u);
}

bool LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // The collider's own layer is safe to read here: every layer change is built into its
    // fixture before the step that calls this.
    int la = reinterpret_cast<Collider*>(a->GetUserData().pointer)->layer();
    int lb = reinterpret_cast<Collider*>(b->GetUserData().pointer)->layer();
    return IsLayer(la) && IsLayer(lb) && Get(la, lb);
}

void LayerFilter::Set(int a, int b, bool collide) {
    uint32_t bitA = 1u << a;
    uint32_t bitB = 1u << b;
    if (collide) {
        rows_[a] |= bitB;
        rows_[b] |= bitA;
    } else {
        rows_[a] &= ~bitB;
        rows_[b] &= ~bitA;
    }
}

}  // namespace bt
