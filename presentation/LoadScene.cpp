/*
 * Lays out the loading screen on two canvases: one holds the background, the other the title, the
 * caption and the percentage. The components added here then run it: Delay swells the title, and
 * Load counts up and changes the scene.
 */
#include "presentation/LoadScene.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/Delay.h"
#include "presentation/Load.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"

namespace bt {

void BuildLoadScene(Scene&) {
    SceneKit::AddBackground("backgroundCanvas", "background", kLoadBackground);
    Canvas& canvas = UI::CreateCanvas("Canvas");
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
    // The text is empty because the "gameName" key supplies it.
    Text& title = SceneKit::AddLabel("title", root, "", 150, Palette::kCream, {0.5f, 0.7f},
                                     {900, 260}, {}, "gameName");
    title.bold = true;
    auto& outline = title.gameObject().AddComponent<Outline>();
    outline.effectColor = Palette::kCocoa;
    outline.effectDistance = {4, -4};
    // The name pops in a moment after the screen comes up.
    title.transform().SetLocalScale({0, 0, 0});
    // Delay only scales towards 1, so the zero scale set above is what hides the title until then.
    title.gameObject().AddComponent<Delay>();
    SceneKit::AddLabel("loading", root, "", 56, Palette::kCream, {0.5f, 0.1f}, {700, 90}, {},
                       "loading");
    Text& percent =
        SceneKit::AddLabel("text", root, "0%", 64, Palette::kGold, {0.5f, 0.05f}, {400, 90});
    // Load writes to this label at each fixed step until it ends, so the pointer must be set
    // before the first one.
    canvas.gameObject().AddComponent<Load>().text = &percent;
}

}  // namespace bt
