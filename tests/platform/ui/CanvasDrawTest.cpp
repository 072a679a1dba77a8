#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

using CanvasDrawTest = UiTestScene;

// On a half-size screen, so every pixel figure below is half its canvas figure.
TEST_F(CanvasDrawTest, DrawsActiveTreeInHierarchyOrderWithTintFillClipAndScaledText) {
    backend().SetScreenSize({540, 960});
    Image& bg = UI::Create("bg", canvasRect()).gameObject().AddComponent<Image>();
    bg.gameObject().GetComponent<RectTransform>()->SetAnchorsStretch();
    bg.sprite = "sprites/bg.svg";

    RectTransform& hidden = Box("hidden", canvasRect(), {0, 0}, {100, 100});
    hidden.gameObject().AddComponent<Image>().sprite = "sprites/hidden.svg";
    hidden.gameObject().SetActive(false);

    RectTransform& build = Box("buildBtn", canvasRect(), {0, -600}, {300, 120});
    build.gameObject().AddComponent<Image>().sprite = "sprites/button.svg";
    build.gameObject().AddComponent<Button>().interactable = false;
    auto& label = UI::Create("text", build).gameObject().AddComponent<Text>();
    label.text = "Build";
    label.fontSize = 40;
    label.gameObject().AddComponent<Outline>().effectDistance = {2, -2};

    Image& bar =
        Box("progressBar", canvasRect(), {0, 600}, {800, 40}).gameObject().AddComponent<Image>();
    bar.sprite = "sprites/bar.svg";
    bar.type = Image::Type::Filled;
    bar.fillAmount = 0.3f;

    RectTransform& view = Box("list", canvasRect(), {0, 0}, {400, 400});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = UI::Create("content", view);
    content.SetAnchorsStretch();
    scroll.content = &content;
    Box("entry", content, {0, 0}, {100, 100}).gameObject().AddComponent<Image>().sprite =
        "sprites/entry.svg";

    RecordingDevice device({540, 960});
    canvas->Draw(device);

    ASSERT_EQ(device.sprites.size(), 4u);
    EXPECT_EQ(device.sprites[0].sprite, "sprites/bg.svg");
    EXPECT_EQ(device.sprites[0].size, (Vec2{540, 960}));
    EXPECT_FALSE(device.sprites[0].clip);

    const auto& button = device.sprites[1];
    EXPECT_EQ(button.sprite, "sprites/button.svg");
    EXPECT_FLOAT_EQ(button.tint.r, Button::kDisabledTint);
    EXPECT_FLOAT_EQ(button.tint.a, Button::kDisabledTint);
    EXPECT_EQ(button.center, (Vec2{270, 480 + 300}));
    EXPECT_EQ(button.size, (Vec2{150, 60}));

    EXPECT_FLOAT_EQ(device.sprites[2].fillAmount, 0.3f);

    const auto& entry = device.sprites[3];
    ASSERT_TRUE(entry.clip);
    EXPECT_EQ(entry.clip->x, 170);
    EXPECT_EQ(entry.clip->y, 380);
    EXPECT_EQ(entry.clip->w, 200);
    EXPECT_EQ(entry.clip->h, 200);

    ASSERT_EQ(device.labels.size(), 1u);
    EXPECT_EQ(device.labels[0].pixelSize, 20);
    EXPECT_FLOAT_EQ(device.labels[0].outlineWidth, 1);
    // The label's own colour is not greyed: only the button's graphic on its object is.
    EXPECT_EQ(device.labels[0].color, (Color{}));
}

// A fading label hands its outline over at the outline's own alpha, for the device fades the
// whole label by the text's: faded here too, the outline would vanish ahead of the letters and
// every frame of the fade would need a raster of its own.
TEST_F(CanvasDrawTest, AFadingLabelFadesItsOutlineOnceWithIt) {
    auto& label = UI::Create("text", canvasRect()).gameObject().AddComponent<Text>();
    label.text = "+3";
    label.gameObject().AddComponent<Outline>().effectColor = {0, 0, 0, 0.8f};
    for (float alpha : {1.0f, 0.5f, 0.1f}) {
        label.color.a = alpha;
        RecordingDevice device({1080, 1920});
        canvas->Draw(device);
        ASSERT_EQ(device.labels.size(), 1u);
        EXPECT_FLOAT_EQ(device.labels[0].color.a, alpha);
        EXPECT_FLOAT_EQ(device.labels[0].outline.a, 0.8f) << alpha;
    }
}

TEST_F(CanvasDrawTest, ScalingPanelShrinksItsTextAndAClosedOneDrawsNothing) {
    RectTransform& panel = Box("win", canvasRect(), {0, 0}, {600, 400});
    panel.gameObject().AddComponent<Image>();
    auto& title = UI::Create("title", panel).gameObject().AddComponent<Text>();
    title.text = "Win";
    title.fontSize = 60;
    // A scale between two steps is drawn shrunk from the raster of the step above it, so a
    // panel scaling open does not lay out and rasterize its art anew at every frame's size; its
    // overshoot is drawn from the resting raster.
    struct Case {
        float scale;
        size_t sprites;
        int textPixels;  // rasterized at; 0: not drawn
        float rasterScale;
    };
    for (Case c :
         {Case{1, 1, 60, 1}, Case{0.5f, 1, 30, 1}, Case{0.37f, 1, 30, 0.5f / 0.37f},
          Case{1.1f, 1, 60, 1 / 1.1f}, Case{1.5f, 1, 101, 1.68179f / 1.5f}, Case{0, 0, 0, 1}}) {
        panel.transform().SetLocalScale({c.scale, c.scale, 1});
        RecordingDevice device({1080, 1920});
        canvas->Draw(device);
        ASSERT_EQ(device.sprites.size(), c.sprites) << c.scale;
        if (c.sprites == 0) continue;
        EXPECT_NEAR(device.sprites[0].size.x, 600 * c.scale, 0.01f) << "drawn at its own size";
        EXPECT_NEAR(device.sprites[0].rasterScale, c.rasterScale, 1e-4f) << c.scale;
        ASSERT_EQ(device.labels.size(), 1u);
        EXPECT_EQ(device.labels[0].pixelSize, c.textPixels) << c.scale;
        EXPECT_NEAR(device.labels[0].rasterScale, c.rasterScale, 1e-4f) << c.scale;
    }
}

TEST_F(CanvasDrawTest, OnALandscapeScreenTheGameKeepsToTheMiddleFrameAndBackgroundsFillTheSides) {
    Image& game = UI::Create("game", canvasRect()).gameObject().AddComponent<Image>();
    game.gameObject().GetComponent<RectTransform>()->SetAnchorsStretch();
    game.sprite = "sprites/game.svg";
    Canvas& back = UI::CreateCanvas("back", true);
    back.fillWindow = true;
    back.besideVeil = {0, 0, 0, 0.5f};
    Image& art = UI::Create("art", *back.gameObject().GetComponent<RectTransform>())
                     .gameObject()
                     .AddComponent<Image>();
    art.gameObject().GetComponent<RectTransform>()->SetAnchorsStretch();
    art.sprite = "sprites/art.svg";

    // A phone draws the background once, unveiled, and the game over the whole screen.
    RecordingDevice phone({1080, 1920});
    back.Draw(phone);
    canvas->Draw(phone);
    ASSERT_EQ(phone.sprites.size(), 2u);
    EXPECT_EQ(phone.sprites[0].size, (Vec2{1080, 1920}));
    EXPECT_EQ(phone.sprites[1].size, (Vec2{1080, 1920}));
    EXPECT_FALSE(phone.sprites[1].clip);

    backend().SetScreenSize({1200, 600});  // the frame: 450 x 600 from x = 375
    RecordingDevice wide({1200, 600});
    back.Draw(wide);
    canvas->Draw(wide);
    ASSERT_EQ(wide.sprites.size(), 6u);
    // The art copy after copy, frame-sized, out to the window's edges; the sides veiled.
    for (int i = 0; i < 3; ++i) {
        const auto& copy = wide.sprites[static_cast<size_t>(i)];
        EXPECT_EQ(copy.sprite, "sprites/art.svg");
        EXPECT_EQ(copy.center, (Vec2{150.0f + 450.0f * static_cast<float>(i), 300}));
        EXPECT_EQ(copy.size, (Vec2{450, 600}));
        EXPECT_FALSE(copy.clip);
    }
    for (size_t i : {3u, 4u}) {
        EXPECT_EQ(wide.sprites[i].sprite, "");
        EXPECT_EQ(wide.sprites[i].size, (Vec2{375, 600}));
        EXPECT_EQ(wide.sprites[i].tint, back.besideVeil);
    }
    EXPECT_FLOAT_EQ(wide.sprites[3].center.x, 187.5f);
    EXPECT_FLOAT_EQ(wide.sprites[4].center.x, 1012.5f);
    // The game only in the frame, and only the frame takes taps.
    const auto& shown = wide.sprites[5];
    EXPECT_EQ(shown.center, (Vec2{600, 300}));
    EXPECT_EQ(shown.size, (Vec2{450, 600}));
    ASSERT_TRUE(shown.clip);
    EXPECT_EQ(shown.clip->x, 375);
    EXPECT_EQ(shown.clip->w, 450);
    EXPECT_EQ(Canvas::CanvasToScreen({0, 0}), (Vec2{375, 600}));
    EXPECT_EQ(EventSystem::Raycast({600, 300}), &game);
    EXPECT_EQ(EventSystem::Raycast({100, 300}), nullptr);
    EXPECT_EQ(EventSystem::Raycast({1150, 20}), nullptr);
}

}  // namespace
}  // namespace bt
