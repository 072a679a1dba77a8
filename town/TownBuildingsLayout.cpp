#include "town/TownBuildingsLayout.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/misc/Animator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "town/Builds.h"
#include "town/Construction.h"
#include "town/MainBtnManager.h"
#include "town/TownTexts.h"

namespace bt {

namespace {
constexpr Vec2 kLot{400, 400};
// How far the working building swells from its foot, of its size. The same on both axes and
// under a quarter, so it is drawn from its resting raster rather than rasterized every frame.
constexpr float kSwell = 0.035f;
// A beat of work now and then, not a constant throb: between beats nothing in the town moves,
// so its frames cost next to nothing to keep up.
constexpr float kBeat = 0.3f;   // seconds of swelling, and again of settling
constexpr float kRest = 2.4f;   // seconds between beats
constexpr float kRise = 0.45f;  // seconds of the going-up pop

std::string Lower(std::string_view name) {
    std::string lower(name);
    lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    return lower;
}

// A look of the lot: a holder named `name` carrying the picture, which is the building's button.
struct LotLook {
    GameObject& holder;
    GameObject& picture;
};

void LookButton(const LotLook& look, std::function<void()> handler,
                const std::string& handlerName) {
    look.picture.AddComponent<Button>().onClick.AddListener(std::move(handler), handlerName);
}

LotLook Look(RectTransform& lot, const std::string& name, const std::string& sprite, Build build) {
    RectTransform& holder = SceneKit::Place(name, lot, {0.5f, 0.5f}, kLot);
    Image& picture =
        SceneKit::AddImage(std::string(BuildName(build)), holder, sprite, {0.5f, 0.5f}, kLot);
    // Pop and swell from the building's foot, not its middle.
    picture.gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.1f};
    picture.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, -kLot.y * 0.4f});
    return {holder.gameObject(), picture.gameObject()};
}

// The built look's clips: going up pops the building in and, at its end, calls IsBuild, which
// switches it to the working loop, a swell and settle from its foot every few seconds.
void AddClips(const LotLook& built) {
    auto& animator = built.holder.AddComponent<Animator>();
    auto& builds = built.holder.AddComponent<Builds>();
    Transform& picture = built.picture.transform();
    animator.AddTrigger("build", [&picture, &builds](GameObject&) {
        picture.SetLocalScale({0.6f, 0.6f, 1});
        DOScale(picture, 1, kRise).SetEase(Ease::OutBack).OnComplete([&builds] {
            builds.IsBuild();
        });
    });
    animator.AddTrigger("work", [&picture](GameObject& look) {
        picture.SetLocalScale({1, 1, 1});
        Tween::Sequence(look)
            .Append(DOScale(picture, 1 + kSwell, kBeat))
            .Append(DOScale(picture, 1, kBeat))
            .AppendInterval(kRest)
            .SetLoops(-1);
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

    LotLook unbuilt = Look(lot, stem, "sprites/building/" + stem + "_locked.svg", build);
    LookButton(
        unbuilt, [&menus, build] { menus.construction->BuildOpen(build); }, "BuildOpen");
    LotLook built = Look(lot, stem + "s", BuildingSprite(build), build);
    LookButton(
        built, [&menus, build] { menus.construction->UpgradeOpen(build); }, "UpgradeOpen");
    built.holder.SetActive(false);
    AddClips(built);

    // The name plate under the lot, in the player's language.
    Image& plate = SceneKit::AddImage("namePlate", lot, "sprites/town/name_plate.svg", {0.5f, 0},
                                      {260, 80}, {0, 10});
    plate.raycastTarget = false;
    Text& label = SceneKit::AddLabel("name", *plate.gameObject().GetComponent<RectTransform>(), "",
                                     44, Palette::kCream, {0.5f, 0.55f}, {230, 60}, {},
                                     TownTexts::NameKey(build));
    label.gameObject().AddComponent<Outline>().effectColor = Palette::kCocoa;
    return {&unbuilt.holder, &built.holder, &built.picture};
}

}  // namespace bt
