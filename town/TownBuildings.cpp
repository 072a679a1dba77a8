#include "town/TownBuildings.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/misc/Animator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "town/Builds.h"
#include "town/MainBtnManager.h"
#include "town/TownTexts.h"

namespace bt {

namespace {
constexpr Vec2 kLot{400, 400};
constexpr float kSquash = 0.04f;  // how far the working building breathes, of its size
constexpr float kBreath = 0.9f;   // seconds of one breath in or out
constexpr float kRise = 0.45f;    // seconds of the going-up pop

std::string Lower(std::string_view name) {
    std::string lower(name);
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    return lower;
}

void LookButton(GameObject& look, std::function<void()> handler, const std::string& handlerName) {
    GameObject& face = look.child(0);
    face.AddComponent<Button>().onClick.AddListener(std::move(handler), handlerName);
}

// A look of the lot: a holder named `name` carrying the picture, which is the building's button.
GameObject& Look(RectTransform& lot, const std::string& name, const std::string& sprite,
                 Build build) {
    RectTransform& holder = SceneKit::Place(name, lot, {0.5f, 0.5f}, kLot);
    Image& picture =
        SceneKit::AddImage(std::string(BuildName(build)), holder, sprite, {0.5f, 0.5f}, kLot);
    // Squash and breathe from the building's foot, not its middle.
    picture.gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.1f};
    picture.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, -kLot.y * 0.4f});
    return holder.gameObject();
}

// The built look's clips: going up pops the building in and, at its end, calls IsBuild, which
// switches it to the working loop, a slow squash and stretch from its foot.
void AddClips(GameObject& built) {
    auto& animator = built.AddComponent<Animator>();
    auto& builds = built.AddComponent<Builds>();
    Transform& picture = built.child(0).transform();
    animator.AddTrigger("build", [&picture, &builds](GameObject&) {
        picture.localScale = {0.6f, 0.6f, 1};
        DOScale(picture, 1, kRise).SetEase(Ease::OutBack).OnComplete([&builds] {
            builds.IsBuild();
        });
    });
    animator.AddTrigger("work", [&picture](GameObject&) {
        picture.localScale = {1, 1, 1};
        DOScale(picture, Vec3{1 + kSquash, 1 - kSquash, 1}, kBreath)
            .SetLoops(-1, LoopType::PingPong);
    });
    // Waits while the look is hidden, so it plays when the building is restored or built.
    animator.SetTrigger("build");
}
}  // namespace

const char* BuildingSprite(Build build) {
    switch (build) {
        case Build::Bread:
            return "sprites/building/bread.svg";
        case Build::Hamburger:
            return "sprites/building/hamburger.svg";
        case Build::Cheese:
            return "sprites/building/cheese.svg";
        case Build::Sugar:
            break;
    }
    return "sprites/building/sugar.svg";
}

TownBuilding PlaceBuilding(RectTransform& parent, Build build, Vec2 at, MainBtnManager& menus) {
    std::string name(BuildName(build));
    RectTransform& lot = SceneKit::Place(name + "Lot", parent, {0.5f, 0.5f}, kLot, at);
    std::string stem = Lower(name);

    GameObject& unbuilt = Look(lot, stem, "sprites/building/" + stem + "_locked.svg", build);
    LookButton(
        unbuilt, [&menus] { menus.BuildOpen(); }, "BuildOpen");
    GameObject& built = Look(lot, stem + "s", BuildingSprite(build), build);
    LookButton(
        built, [&menus] { menus.UpgradeOpen(); }, "UpgradeOpen");
    built.SetActive(false);
    AddClips(built);

    // The name plate under the lot, in the player's language.
    Image& plate = SceneKit::AddImage("namePlate", lot, "sprites/town/name_plate.svg", {0.5f, 0},
                                      {260, 80}, {0, 10});
    plate.raycastTarget = false;
    Text& label = SceneKit::AddLabel("name", *plate.gameObject().GetComponent<RectTransform>(), "",
                                     44, Palette::kCream, {0.5f, 0.55f}, {230, 60}, {},
                                     TownTexts::NameKey(build));
    label.gameObject().AddComponent<Outline>().effectColor = Palette::kCocoa;
    return {&unbuilt, &built};
}

}  // namespace bt
