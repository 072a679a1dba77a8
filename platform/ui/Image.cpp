/*
 * Draws an image as one sprite quad, preceded by four shifted copies when it has an outline. The
 * box is worked out in local units and then converted to pixels for the device.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RasterScale.h"
#include "platform/ui/Outline.h"

namespace bt {

void Image::SetNativeSize() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || sprite.empty()) return;
    // Collapse to the anchors' middle, so a stretched image stays centred where it was.
    Vec2 mid = (rt->anchorMin + rt->anchorMax) * 0.5f;
    rt->SetAnchors(mid, mid);
    // With both anchors on one point, sizeDelta is the size itself.
    rt->sizeDelta = Engine::Current().backend().renderer().SpriteNativeSize(sprite);
}

void Image::Draw(RenderDevice& device, const RectTransform::Layout& layout, const RectI* clip) {
    Color tint = DrawColor();
    if (tint.a <= 0) return;
    Rect box = layout.rect;
    if (preserveAspect && !sprite.empty()) {
        Vec2 native = device.SpriteNativeSize(sprite);
        if (native.x > 0 && native.y > 0) {
            // The smaller ratio keeps the sprite inside: a 50 x 50 sprite in a 200 x 100 box gets
            // min(4, 2) = 2 and is drawn 100 x 100, centred.
            float fit = std::min(box.width / native.x, box.height / native.y);
            Vec2 size = native * fit;
            Vec2 c = box.center();
            box = {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
        }
    }
    Vec2 scale = layout.ScreenScale();
    SpriteDraw draw;
    draw.sprite = sprite;
    draw.size = {box.width * scale.x, box.height * scale.y};
    // Less than half a pixel either way is not worth drawing.
    if (draw.size.x < 0.5f || draw.size.y < 0.5f) return;
    Vec2 own = layout.toCanvas.AxisScale();
    draw.rasterScale = RasterScale(std::max(own.x, own.y));
    draw.rotation = layout.toCanvas.RotationDegrees();
    draw.fillAmount = type == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    draw.clip = clip;
    if (const Outline* effect = outline()) {
        // Four shadow copies on the diagonals, as the text outline does it with a stroke.
        Color shade = effect->effectColor;
        // The outline fades together with the image.
        shade.a *= tint.a;
        draw.tint = shade;
        Vec2 d = effect->effectDistance;
        for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}}) {
            draw.center = layout.ScreenPoint(box.center() + offset);
            device.DrawSprite(draw);
        }
    }
    // The outline pass left its own tint and centre in the shared draw, so both are set again;
    // coming last puts the image on top.
    draw.tint = tint;
    draw.center = layout.ScreenPoint(box.center());
    device.DrawSprite(draw);
}

}  // namespace bt
