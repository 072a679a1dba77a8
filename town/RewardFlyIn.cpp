#include "town/RewardFlyIn.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"

namespace bt {

namespace {
constexpr int kIcons = 10;
constexpr float kStepDegrees = 30;
constexpr float kPi = 3.14f;  // the burst's fan was tuned with this value: 0 to 270 degrees

// The middle of an object's rect on the canvas.
Vec2 CanvasMiddle(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return {object.transform().position().x, object.transform().position().y};
    RectTransform::Layout layout = rect->ComputeLayout();
    return layout.CanvasPoint(layout.rect.center());
}

// Where `object` sits as a local position of an icon anchored in the middle of `canvas`.
Vec3 OnCanvas(const GameObject& object, const GameObject& canvas) {
    Vec2 at = CanvasMiddle(object) - CanvasMiddle(canvas);
    return {at.x, at.y, 0};
}
}  // namespace

void FlyRewardIcons(const std::string& iconTemplate, GameObject& from, GameObject& to,
                    GameObject& canvas, float radius) {
    Vec3 p = OnCanvas(from, canvas);
    Weak<GameObject> target(&to);
    Weak<GameObject> layer(&canvas);
    for (int i = 0; i < kIcons; ++i) {
        float angle = static_cast<float>(i) * kStepDegrees * kPi / 180;
        Vec3 burst{p.x + radius * std::cos(angle), p.y + radius * std::sin(angle), p.z};
        float d = Random::Range(0.3f, 0.6f);
        float flyTime = 0.5f + 0.15f * static_cast<float>(i);
        GameObject& icon = Templates::Instantiate(iconTemplate, {}, &canvas);
        Transform& transform = icon.transform();
        transform.SetLocalPosition(p);
        DOScale(transform, Random::Range(1.5f, 2.0f), d).SetUpdate(true);
        DOLocalMove(transform, burst, d)
            .SetEase(Ease::OutQuad)
            .SetUpdate(true)
            .OnComplete([&icon, target, layer, flyTime] {
                Transform& t = icon.transform();
                // The counter is looked up when the icon sets off, so a resized screen still
                // sends it to the right place.
                if (target && layer)
                    DOLocalMove(t, OnCanvas(*target, *layer), flyTime).SetUpdate(true);
                DOScale(t, 1, flyTime).SetUpdate(true).OnComplete([&icon] {
                    GameObject::Destroy(icon);
                });
            });
    }
}

}  // namespace bt
