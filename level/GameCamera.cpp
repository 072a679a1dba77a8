#include "level/GameCamera.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "level/BrickField.h"
#include "level/LevelLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/SceneIndex.h"
#include "state/DataManager.h"

namespace bt {

namespace {
// The HUD's strip takes this share of the screen's height from the top (260 of 1920 canvas units).
constexpr float kHudShare = 260.0f / 1920.0f;

// The highest edge of any picture of the field, world units.
float TopEdge(const GameObject& field) {
    std::vector<SpriteRenderer*> pictures;
    field.GetComponentsInChildren(pictures);
    float top = field.transform().position().y;
    for (const SpriteRenderer* p : pictures)
        top = std::max(top, p->transform().position().y +
                                std::abs(p->size.y * p->transform().lossyScale().y) / 2);
    return top;
}
}  // namespace

void GameCamera::Start() {
    int level = DataManager::Instance->ReadLevelData();
    try {
        block = &Templates::Instantiate(LevelTemplate(level));
    } catch (const BrickFieldError& e) {
        // A broken level file must not take the game down: say which and go back to town.
        std::cerr << "bricktown: " << e.what() << "\n";
        Engine::Current().scenes().LoadScene(SceneIndex::kMain);
        return;
    }
    // The holder, not the paddle: easy mode and the long board scale the paddle itself.
    Transform& holder = plate->parent()->transform();
    plateAt_ = holder.localPosition();
    plateScale_ = holder.localScale();
    blockAt_ = block->transform().localPosition();
    blockScale_ = block->transform().localScale();
    float top = TopEdge(*block);
    fieldTop_ = top - block->transform().position().y;
    fieldRoom_ = std::max(0.0f, orthographicsize * (1 - 2 * kHudShare) - top);
    Fit();
}

void GameCamera::Update() {
    if (!block) return;
    // One look at the screen a frame: every look asks the window for its size.
    RectI frame = Screen::frame();
    if (static_cast<float>(frame.w) != screenWidth || static_cast<float>(frame.h) != screenHeight)
        Fit();
}

void GameCamera::Fit() {
    screenHeight = Screen::height();
    screenWidth = Screen::width();
    // A minimised window has no size to fit; the next real one is fitted when it comes.
    if (screenWidth <= 0 || screenHeight <= 0) return;
    fact_aspect_ratio = screenWidth / screenHeight;
    float size = init_aspect_ratio * orthographicsize / fact_aspect_ratio;
    gameObject().GetComponent<Camera>()->orthographicSize = size;
    gap = orthographicsize - size;
    // Only wider screens shrink the paddle and the field, by a tenth of the gap.
    float shrink = gap > 0 ? 1 - 0.1f * gap : 1;
    Transform& holder = plate->parent()->transform();
    holder.SetLocalPosition({plateAt_.x, plateAt_.y + gap, plateAt_.z});
    holder.SetLocalScale({plateScale_.x * shrink, plateScale_.y * shrink, plateScale_.z});
    block->transform().SetLocalScale(
        {blockScale_.x * shrink, blockScale_.y * shrink, blockScale_.z});
    // A wider screen shows less height and the HUD takes its share of it: the field comes down as
    // far as it takes to keep the room it had under the HUD, as a share of the screen.
    float hudLine = transform().position().y + size * (1 - 2 * kHudShare);
    float top = blockAt_.y + fieldTop_ * shrink;
    float limit = hudLine - fieldRoom_ * size / orthographicsize;
    block->transform().SetLocalPosition(
        {blockAt_.x, blockAt_.y - std::max(0.0f, top - limit), blockAt_.z});
}

}  // namespace bt
