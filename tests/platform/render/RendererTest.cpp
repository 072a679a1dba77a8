/*
 * Checks what the engine draws in a frame, in which order and where. A recording device stands in
 * for the screen and stores each draw call, and the tests run a frame and read the records back.
 * The records start afresh with every frame, so they describe the latest one. Canvas content is
 * represented by markers that draw their own name, which puts canvases, sprites and texts into one
 * comparable list of names.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessRenderDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace bt {
namespace {

// Remembers every call, so a test can read back what was drawn and in which order.
struct RecordingDevice : HeadlessRenderDevice {
    RecordingDevice() : HeadlessRenderDevice({1080, 1920}) {}
    // Forgets the previous frame, so a test that runs several frames compares each one by itself.
    void BeginFrame(Color c) override {
        clear = c;
        names.clear();
        sprites.clear();
        texts.clear();
        clips.clear();
    }
    void DrawSprite(const SpriteDraw& d) override {
        names.emplace_back(d.sprite);
        sprites.push_back(d);
        // The clip arrives as a pointer, so the rectangle is copied here to stay readable after
        // the call. An empty optional stands for a draw without a clip.
        clips.push_back(d.clip ? std::optional<RectI>(*d.clip) : std::nullopt);
    }
    void DrawText(const TextDraw& d) override {
        names.emplace_back(d.text);
        texts.push_back(d);
        clips.push_back(d.clip ? std::optional<RectI>(*d.clip) : std::nullopt);
    }
    Color clear;
    std::vector<std::string> names;
    std::vector<std::optional<RectI>> clips;  // of every draw, in order
    std::vector<SpriteDraw> sprites;  // views into the components' strings: read them in place
    std::vector<TextDraw> texts;
};

// Plays a screen: frames are drawn to it, unlike a plain headless run.
struct RecordingBackend : HeadlessBackend {
    [[nodiscard]] bool headless() const override { return false; }
    RenderDevice& renderer() override { return device; }
    RecordingDevice device;
};

// Stands in for any canvas content: it draws one sprite named after itself.
struct Marker : Graphic {
    explicit Marker(std::string markerName) : name(std::move(markerName)) {}
    // Ignores the layout and the clip, since only the place of the call in the drawing order
    // matters. The draw holds a view of the component's own name, which lives as long as the
    // component.
    void Draw(RenderDevice& device, const RectTransform::Layout&, const RectI*) override {
        SpriteDraw d;
        d.sprite = name;
        device.DrawSprite(d);
    }
    std::string name;
};

class RendererTest : public ::testing::Test {
  protected:
    RendererTest() {
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
    }
    // The marker sits on the canvas object itself, so its name shows up in the records exactly
    // where that canvas is drawn.
    static void AddCanvas(const std::string& name, bool behind, int order) {
        auto& o = GameObject::Create(name);
        auto& canvas = o.AddComponent<Canvas>();
        canvas.behindWorld = behind;
        canvas.sortingOrder = order;
        o.AddComponent<Marker>(name);
    }
    static SpriteRenderer& AddSprite(const std::string& name, int order,
                                     GameObject* parent = nullptr) {
        auto& s = GameObject::Create(name, parent).AddComponent<SpriteRenderer>();
        s.sprite = name;
        s.sortingOrder = order;
        return s;
    }
    static WorldText& AddText(const std::string& text, int order) {
        auto& t = GameObject::Create(text).AddComponent<WorldText>();
        t.text = text;
        t.sortingOrder = order;
        return t;
    }
    // The engine takes ownership. This pointer is kept to read the recording device and must be
    // declared before the engine that is built from it.
    RecordingBackend* backend = new RecordingBackend;
    Engine engine{std::unique_ptr<Backend>(backend)};
};

// Objects are created out of drawing order on purpose, so that creation order alone cannot give
// the expected list.
TEST_F(RendererTest, DrawsBehindCanvasesThenTheWorldByOrderThenFrontCanvases) {
    GameObject::Create("Main Camera").AddComponent<Camera>().backgroundColor = {0.5f, 0, 0, 1};
    AddCanvas("front", false, 0);
    AddSprite("s2", 2);
    AddText("t0", 0);
    AddSprite("s0", 0);
    AddCanvas("behind1", true, 1);
    auto& parent = GameObject::Create("parent");
    AddSprite("s0child", 0, &parent);
    AddSprite("s-1", -1);
    AddCanvas("behind0", true, 0);
    auto& hiddenParent = GameObject::Create("hiddenParent");
    AddSprite("hidden", 0, &hiddenParent);
    hiddenParent.SetActive(false);
    auto& disabled = AddSprite("disabled", 0);
    disabled.SetEnabled(false);

    engine.Frame(1.0f / 60);
    EXPECT_EQ(backend->device.clear, (Color{0.5f, 0, 0, 1}));
    // Among equal orders sprites come before texts, and sprites follow the tree: t0 was created
    // before s0 and s0child, yet it is drawn after both.
    EXPECT_EQ(backend->device.names, (std::vector<std::string>{"behind0", "behind1", "s-1", "s0",
                                                               "s0child", "t0", "s2", "front"}));

    // Orders, switches and the tree changed between frames show in the very next one.
    disabled.SetEnabled(true);
    disabled.sortingOrder = 3;
    hiddenParent.SetActive(true);
    parent.SetActive(false);
    // Moving s0 to the end of the tree puts it behind the sprite named hidden, which has the same
    // order 0. The text t0 still follows both sprites.
    engine.scenes().activeScene().Find("s0")->SetAsLastSibling();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(backend->device.names,
              (std::vector<std::string>{"behind0", "behind1", "s-1", "hidden", "s0", "t0", "s2",
                                        "disabled", "front"}));
}

// World objects need a camera to be placed on the screen, so s0 is left out, while canvases are
// drawn without one. The clear colour falls back to opaque black.
TEST_F(RendererTest, WithoutACameraClearsBlackAndDrawsOnlyCanvases) {
    AddSprite("s0", 0);
    AddCanvas("front", false, 0);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(backend->device.clear, (Color{0, 0, 0, 1}));
    EXPECT_EQ(backend->device.names, (std::vector<std::string>{"front"}));
}

TEST_F(RendererTest, PlacesWorldDrawsThroughTheCameraWithTheObjectsTransform) {
    auto& cam = GameObject::Create("Main Camera");
    cam.AddComponent<Camera>();
    cam.transform().SetLocalPosition({1, 0, -10});
    auto& parent = GameObject::Create("parent");
    parent.transform().SetLocalScale({2, -2, 1});  // a mirrored parent must not give negative sizes
    parent.transform().SetLocalRotation(10);
    parent.transform().SetLocalPosition({1, 1, 0});
    auto& sprite = AddSprite("brick", 0, &parent);
    sprite.size = {1, 0.5f};
    // Above the full amount on purpose: the draw is expected to carry 1, not 1.5.
    sprite.fillAmount = 1.5f;
    sprite.color = {1, 0, 0, 0.25f};
    sprite.transform().SetLocalRotation(20);
    auto& label = GameObject::Create("label", &parent).AddComponent<WorldText>();
    label.text = "12";
    label.size = 0.5f;
    label.bold = true;

    engine.Frame(1.0f / 60);
    ASSERT_EQ(backend->device.sprites.size(), 1u);
    const SpriteDraw& s = backend->device.sprites[0];
    // The camera and the sprite share x = 1, so the sprite lands on the middle column, 1080 / 2.
    EXPECT_FLOAT_EQ(s.center.x, 540);
    EXPECT_FLOAT_EQ(s.center.y, 960 - 192);  // one unit up at 192 px per unit
    // Width is 1 unit * parent scale 2 * 192 px = 384. Height is 0.5 * 2 * 192 = 192, using the
    // size of the -2 scale without its sign.
    EXPECT_FLOAT_EQ(s.size.x, 384);
    EXPECT_FLOAT_EQ(s.size.y, 192);
    // The parent's 10 degrees plus the sprite's own 20; the mirrored scale does not turn the sum
    // around.
    EXPECT_FLOAT_EQ(s.rotation, 30);
    EXPECT_FLOAT_EQ(s.fillAmount, 1);
    EXPECT_EQ(s.tint, sprite.color);
    ASSERT_EQ(backend->device.texts.size(), 1u);
    const TextDraw& t = backend->device.texts[0];
    // Text size scales with the parent too: 0.5 units * 2 * 192 px = 192.
    EXPECT_EQ(t.pixelSize, 192);
    EXPECT_TRUE(t.bold);
    EXPECT_FALSE(t.wrap);
    EXPECT_FLOAT_EQ(t.center.y, 960 - 192);
    EXPECT_FLOAT_EQ(t.rotation, 10);
}

TEST_F(RendererTest, OnALandscapeScreenTheWorldIsClippedToTheMiddleFrame) {
    GameObject::Create("Main Camera").AddComponent<Camera>();
    AddSprite("brick", 0);
    AddText("7", 0);
    struct Case {
        Vec2 screen;
        bool clipped;
    };
    // The portrait screen is its own frame and needs no clip. On the landscape one the frame is
    // 600 * 3 / 4 = 450 px wide, starting at (1200 - 450) / 2 = 375.
    for (Case c : {Case{{1080, 1920}, false}, Case{{1200, 600}, true}}) {
        SCOPED_TRACE(c.screen.x);
        backend->device.SetOutputSize(c.screen);
        engine.Frame(1.0f / 60);
        // One clip for the sprite and one for the text. Checking the count first keeps the loop
        // below from passing on an empty list.
        ASSERT_EQ(backend->device.clips.size(), 2u);
        for (const std::optional<RectI>& clip : backend->device.clips) {
            ASSERT_EQ(clip.has_value(), c.clipped);
            // The portrait case has no rectangle to compare.
            if (!clip) continue;
            EXPECT_EQ(clip->x, 375);
            EXPECT_EQ(clip->y, 0);
            EXPECT_EQ(clip->w, 450);
            EXPECT_EQ(clip->h, 600);
        }
    }
}

}  // namespace
}  // namespace bt
