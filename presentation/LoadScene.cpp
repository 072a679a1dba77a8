#include "presentation/LoadScene.h"

#include "platform/core/GameObject.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/AudioManager.h"
#include "presentation/Load.h"
#include "presentation/Palette.h"

namespace bt {

void BuildLoadScene(Scene&) {
    AudioManager::CreateIn("Load");
    Canvas& canvas = UI::CreateCanvas("Canvas");
    GameObject& root = canvas.gameObject();

    RectTransform& back = UI::Create("background", &root);
    back.SetAnchorsStretch();
    auto& backImage = back.gameObject().AddComponent<Image>();
    backImage.sprite = "sprites/ui/load_background.svg";

    RectTransform& title = UI::Create("title", &root);
    title.SetAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
    title.SetSize(900, 260);
    auto& titleText = title.gameObject().AddComponent<Text>();
    titleText.text = "Brick Town";
    titleText.fontSize = 150;
    titleText.color = Palette::kCream;

    RectTransform& loading = UI::Create("loading", &root);
    loading.SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    loading.SetSize(700, 90);
    auto& loadingText = loading.gameObject().AddComponent<Text>();
    loadingText.fontSize = 56;
    loadingText.color = Palette::kCream;
    loading.gameObject().AddComponent<LocalizedText>("loading");

    RectTransform& percent = UI::Create("text", &root);
    percent.SetAnchors({0.5f, 0.14f}, {0.5f, 0.14f});
    percent.SetSize(400, 90);
    auto& percentText = percent.gameObject().AddComponent<Text>();
    percentText.text = "0%";
    percentText.fontSize = 64;
    percentText.color = Palette::kGold;

    root.AddComponent<Load>().text = &percentText;
}

}  // namespace bt
