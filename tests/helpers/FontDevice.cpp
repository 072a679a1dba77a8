/*
 * Records the sprites and labels a screen draws, lays text out with real fonts, and searches a
 * scene for labels that do not fit. LabelFaults works in screen pixels: it scales each label's
 * rect and font size, has the given device lay the text out at that size, and compares the result
 * with the box, the screen frame and the picture behind.
 */
#include "tests/helpers/FontDevice.h"

#include <cmath>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace bt {

namespace {
constexpr float kSlack = 1.0f;  // pixels: rounding of sizes and positions

// Walks up to the root and puts each name in front, giving root/child/label.
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

bool InScrollView(const GameObject& object) {
    // The search starts at the parent, so a ScrollRect on the object itself does not count.
    for (const GameObject* p = object.parent(); p; p = p->parent())
        if (p->GetComponent<ScrollRect>()) return true;
    return false;
}
}  // namespace

bool FontDevice::HasFonts() {
    // Both faces must load; 40 is just a size to try them at.
    return fonts_.Get(FontFace::Text, 40) && fonts_.Get(FontFace::Arabic, 40);
}

void FontDevice::DrawSprite(const SpriteDraw& d) {
    drawn.push_back({std::string(d.sprite), {}, d.center, d.size, d.tint});
}

void FontDevice::DrawText(const TextDraw& d) {
    drawn.push_back({{}, std::string(d.text), d.center, d.size, d.color});
}

TextLayout FontDevice::LayoutText(std::string_view text, int pixelSize, bool bold, float maxWidth) {
    // A width of 0 or less is passed on as 0, meaning no wrapping.
    return rasterizer_.Layout(text, pixelSize, bold,
                              maxWidth > 0 ? static_cast<int>(std::lround(maxWidth)) : 0);
}

std::vector<std::string> LabelFaults(Scene& scene, RenderDevice& device, int minPixels) {
    std::vector<Text*> labels;
    for (const auto& root : scene.roots()) root->GetComponentsInChildren(labels);
    RectI frame = Screen::frame();
    std::vector<std::string> faults;
    for (Text* label : labels) {
        if (!label->enabled() || label->text.empty() || label->color.a <= 0) continue;
        auto* rect = label->gameObject().GetComponent<RectTransform>();
        RectTransform::Layout layout = rect->ComputeLayout();
        Vec2 scale = layout.ScreenScale();
        // A label scaled down to nearly nothing cannot be seen, and would otherwise be reported as
        // too small.
        if (scale.y < 0.01f) continue;
        // At scale 1.5 a 200 x 50 rect becomes a 300 x 75 box, and a font size of 20 is drawn at
        // 30 pixels.
        Vec2 box{layout.rect.width * scale.x, layout.rect.height * scale.y};
        int pixels = static_cast<int>(
            std::lround(static_cast<float>(label->ResolvedFontSize(device)) * scale.y));
        // The wrap width is the scaled box, in the same pixels as the font size; a label that does
        // not wrap is laid out on its full width.
        TextLayout laid =
            device.LayoutText(label->text, pixels, label->bold, label->wrap ? box.x : 0);
        Rect onScreen = layout.ScreenBounds();
        std::ostringstream fault;
        if (pixels < minPixels) fault << " drawn at " << pixels << " px;";
        if (laid.size.x > box.x + kSlack || laid.size.y > box.y + kSlack)
            fault << " needs " << laid.size.x << " x " << laid.size.y << " px in a box of " << box.x
                  << " x " << box.y << ";";
        bool onFrame = onScreen.x >= frame.x - kSlack && onScreen.y >= frame.y - kSlack &&
                       onScreen.xMax() <= frame.x + frame.w + kSlack &&
                       onScreen.yMax() <= frame.y + frame.h + kSlack;
        // The scroll view exemption covers this check alone; text size and fit are still tested
        // there.
        if (!onFrame && !InScrollView(label->gameObject()))
            fault << " box " << onScreen.x << "," << onScreen.y << " to " << onScreen.xMax() << ","
                  << onScreen.yMax() << " leaves the screen;";
        // On a pill, a ribbon, a chip or a button face the label stays on it; pop-ups rise away.
        const GameObject* parent = label->gameObject().parent();
        bool popUp = label->gameObject().name.ends_with("(Clone)");
        // A parent Image without a sprite is a plain quad and sets no bounds for the label.
        if (const auto* under = parent ? parent->GetComponent<Image>() : nullptr;
            !popUp && under && !under->sprite.empty()) {
            Rect face = parent->GetComponent<RectTransform>()->ComputeLayout().ScreenBounds();
            if (onScreen.x < face.x - kSlack || onScreen.xMax() > face.xMax() + kSlack ||
                onScreen.y < face.y - kSlack || onScreen.yMax() > face.yMax() + kSlack)
                fault << " box leaves the " << parent->name << " it sits on;";
        }
        // One label can fail several checks, and they are joined into a single line.
        if (!fault.str().empty())
            faults.push_back(PathOf(label->gameObject()) + " \"" + label->text +
                             "\":" + fault.str());
    }
    return faults;
}

}  // namespace bt
