#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>

namespace bt {

// The collision matrix of the 32 layers: Box2D asks it about every new pair of fixtures. Box2D's
// own category bits hold only 16 layers. Internal to the physics adapter.
class LayerFilter final : public b2ContactFilter {
  public:
    static constexpr int kLayerCount = 32;

    LayerFilter();
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    [[nodiscard]] static bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
    // Both arguments must be layers.
    void Set(int a, int b, bool collide);
    [[nodiscard]] bool Get(int a, int b) const { return (rows_[a] >> b) & 1u; }

  private:
    std::array<uint32_t, kLayerCount> rows_;  // bit b of row a: layers a and b collide
};

}  // namespace bt
