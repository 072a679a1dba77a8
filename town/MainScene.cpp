#include "town/MainScene.h"

#include <cctype>
#include <vector>

#include "ads/AdsWrapper.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/AudioManager.h"
#include "presentation/Localization.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "state/Build.h"
#include "state/DataManager.h"
#include "state/OfflineTimeManager.h"
#include "town/IncomeLayout.h"
#include "town/MainBtnManager.h"

namespace bt {

namespace {

// A balance on the top bar: its icon and its counter label.
Text& Counter(RectTransform& bar, const std::string& name, const std::string& icon, float x) {
    SceneKit::AddImage(name + "Icon", bar, icon, {x, 0.5f}, {90, 90}, {-80, 0});
    Text& label =
        SceneKit::AddLabel(name, bar, "", 56, Palette::kCocoa, {x, 0.5f}, {200, 90}, {75, 0});
    label.alignment = TextAlign::MiddleLeft;
    return label;
}

// A building as it stands once built, shown only then, named after its building.
GameObject& BuiltLook(RectTransform& root, Build build) {
    constexpr Vec2 kPlaces[]{{0.28f, 0.64f}, {0.72f, 0.64f}, {0.28f, 0.38f}, {0.72f, 0.38f}};
    std::string name(BuildName(build));
    std::string file = name;
    for (char& ch : file) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    Image& look = SceneKit::AddImage(name, root, "sprites/building/" + file + ".svg",
                                     kPlaces[static_cast<size_t>(build)], {380, 380});
    look.gameObject().SetActive(
        PlayerPrefs::GetString(BuildKey(build, "Build"), "false").find("true") !=
        std::string::npos);
    return look.gameObject();
}

}  // namespace

void BuildMainScene(Scene&) {
    AudioManager::CreateIn("Main");
    Localization::CreateIn();
    AdsWrapper::CreateIn();
    OfflineTimeManager::CreateIn();
    GameObject::Create("DataManager").AddComponent<DataManager>();
    UI::CreateEventSystem();

    SceneKit::AddBackground("backgroundCanvas", "background", "sprites/ui/town_background.svg");
    Canvas& canvas = UI::CreateCanvas("Canvas");
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();

    auto& menus = GameObject::Create("MainBtnManager").AddComponent<MainBtnManager>();
    RectTransform& bar = SceneKit::Place("topBar", root, {0.5f, 1}, {1080, 160}, {0, -110});
    menus.coinNum = &Counter(bar, "coinNum", "sprites/ui/coin.svg", 0.17f);
    menus.starNum = &Counter(bar, "starNum", "sprites/ui/gem_star.svg", 0.5f);
    menus.powerNum = &Counter(bar, "powerNum", "sprites/ui/energy.svg", 0.8f);

    SceneKit::AddButton("StartGame", root, "sprites/ui/button_green.svg", "start", {0.5f, 0.12f},
                        {520, 170}, [&menus] { menus.StartGame(); });

    // The buildings' income: pop-ups every second and collect bubbles drifting over the town.
    std::vector<GameObject*> built;
    for (Build build : kBuilds) built.push_back(&BuiltLook(root, build));
    AddIncome(root, built, *bar.gameObject().FindDescendant("coinNumIcon"));
}

}  // namespace bt
