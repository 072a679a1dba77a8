/*
 * Proves that redrawing only the changed parts of a frame gives the same pixels as drawing the
 * frame whole. The app runs on a backend whose render device passes every draw on to two SDL
 * screens, one of which is invalidated before each frame. After each frame both screens are read
 * back and compared pixel by pixel. The tests play a level and the town with its panels, so that
 * movement, text and overlays all pass through the comparison.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Services.h"
#include "app/driver/UiProbe.h"
#include "level/AutoPlayer.h"
#include "platform/assets/Assets.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/backend/sdl/SdlInit.h"
#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/SceneIndex.h"
#include "state/Build.h"
#include "town/SignIn.h"

namespace bt {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// One window and its device on SDL's offscreen "dummy" video driver (the software renderer).
struct Screen {
    // The renderer has to be open before the device is built on the window.
    explicit Screen(SdlFontLibrary& fonts)
        : window(SdlOptions{false, kWidth, kHeight, Assets::root().string()}) {
        window.OpenRenderer();
        device = std::make_unique<SdlRenderDevice>(window, Assets::root().string(), fonts);
    }
    // Reads one 32-bit value per pixel, row by row from the top, with a row pitch of 270 * 4 =
    // 1080 bytes.
    [[nodiscard]] std::vector<Uint32> Pixels() const {
        std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
        SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             kWidth * 4);
        return pixels;
    }
    // Declared before the device so that it is destroyed after it, since the device is built on
    // this window.
    SdlWindow window;
    std::unique_ptr<SdlRenderDevice> device;
};

// Every draw goes to both screens: one draws each frame only where it changed, the other has
// each frame drawn whole.
class BothWays : public RenderDevice {
  public:
    BothWays(Screen& changed, Screen& whole) : changed_(changed), whole_(whole) {}
    [[nodiscard]] Vec2 OutputSize() const override { return changed_.device->OutputSize(); }
    void BeginFrame(Color clear) override {
        // Invalidating before each BeginFrame is what makes this screen the reference. Without it
        // both devices would skip the same unchanged parts, and a missed redraw could go
        // unnoticed.
        whole_.device->Invalidate();
        changed_.device->BeginFrame(clear);
        whole_.device->BeginFrame(clear);
    }
    void DrawSprite(const SpriteDraw& draw) override {
        changed_.device->DrawSprite(draw);
        whole_.device->DrawSprite(draw);
    }
    void DrawText(const TextDraw& draw) override {
        changed_.device->DrawText(draw);
        whole_.device->DrawText(draw);
    }
    [[nodiscard]] TextLayout LayoutText(std::string_view text, int pixelSize, bool bold,
                                        float maxWidth) override {
        // Measurements come from one device only. Both screens then receive draws placed by the
        // same numbers, so a difference in pixels comes from the drawing itself.
        return changed_.device->LayoutText(text, pixelSize, bold, maxWidth);
    }
    [[nodiscard]] Vec2 SpriteNativeSize(std::string_view sprite) override {
        return changed_.device->SpriteNativeSize(sprite);
    }
    void EndFrame() override {
        changed_.device->EndFrame();
        whole_.device->EndFrame();
    }
    void SceneChanged() override {
        // Both devices have to hear of a scene change, or they would no longer be fed the same
        // calls.
        changed_.device->SceneChanged();
        whole_.device->SceneChanged();
    }

  private:
    Screen& changed_;
    Screen& whole_;
};

// Headless input and sound, but frames drawn both ways.
class DrawingBackend : public HeadlessBackend {
  public:
    explicit DrawingBackend(RenderDevice& device)
        : HeadlessBackend({kWidth, kHeight}), device_(device) {}
    // A backend that reports itself headless gets no frames drawn, which would leave nothing to
    // compare.
    [[nodiscard]] bool headless() const override { return false; }
    RenderDevice& renderer() override { return device_; }

  private:
    RenderDevice& device_;
};

class DrawOnlyWhatChangedTest : public ::testing::Test {
  protected:
    // The driver must be chosen before SDL starts, because SDL reads the variable when video is
    // initialized. Where SDL or a window cannot be opened, the test is skipped rather than failed.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        try {
            sdl = std::make_unique<SdlInit>();
            changed = std::make_unique<Screen>(fonts);
            whole = std::make_unique<Screen>(fonts);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
        both = std::make_unique<BothWays>(*changed, *whole);
    }
    // Releases in reverse order of creation: first the device that refers to both screens, then
    // the screens, and SDL last, because windows and renderers must be gone before it shuts down.
    // After a skipped set-up some pointers are null, and resetting those does nothing.
    void TearDown() override {
        both.reset();
        changed.reset();
        whole.reset();
        sdl.reset();
    }
    // Runs frames of the scene, doing what `at` says at each frame, and compares the two screens
    // after every one.
    void Play(int scene, int frames, const std::function<void(int frame, Engine&)>& at) {
        std::unique_ptr<PrefStore> store = PrefStore::InMemory();
        const Services services(*store, clock);
        // Runs after the services are built on the store and before the app starts, so the scene
        // opens with the values saved here.
        setUp();
        GameApp app(std::make_unique<DrawingBackend>(*both), 1);
        app.Start(scene);
        for (int frame = 0; frame < frames; ++frame) {
            // Acts before the frame runs, so a press at frame 60 is already part of the comparison
            // for frame 60.
            at(frame, app.engine());
            app.engine().Frame(1.0f / 60);
            std::vector<Uint32> a = changed->Pixels();
            std::vector<Uint32> b = whole->Pixels();
            // Stops at the first differing pixel and names its place: index 1000 is x = 1000 % 270
            // = 190, y = 1000 / 270 = 3.
            for (size_t i = 0; i < a.size(); ++i)
                ASSERT_EQ(a[i], b[i])
                    << "frame " << frame << " at " << i % kWidth << "," << i / kWidth;
        }
    }
    static void Press(Engine& engine, const std::string& name) {
        GameObject* target = nullptr;
        engine.scenes().ForEachActiveObject([&](GameObject& o) {
            // Keeps the first object visited with the name; later ones with the same name are
            // ignored.
            if (!target && o.name == name) target = &o;
        });
        ASSERT_NE(target, nullptr) << name;
        UiProbe::Press(*target);
    }

    std::unique_ptr<SdlInit> sdl;
    SdlFontLibrary fonts;
    std::unique_ptr<Screen> changed;
    std::unique_ptr<Screen> whole;
    std::unique_ptr<BothWays> both;
    FakeClock clock;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> setUp = [] {};
};

// The built-in player plays a level: balls fly, bricks break, the clock counts down.
TEST_F(DrawOnlyWhatChangedTest, ALevelLooksTheSameFrameByFrame) {
    setUp = [] { PlayerPrefs::SetInt("Level", 3); };
    Play(SceneIndex::kGame, 420, [](int frame, Engine&) {
        if (frame == 1) AutoPlayer::Create();
    });
}

// The town with its buildings paying out, panels opening over it and closing again.
TEST_F(DrawOnlyWhatChangedTest, TheTownWithPanelsAndPopUpsLooksTheSameFrameByFrame) {
    setUp = [this] {
        for (Build build : kBuilds) {
            PlayerPrefs::SetString(BuildKey(build, "Build"), "true");
            PlayerPrefs::SetString(BuildKey(build, "Builds"), "true");
            // One more than the enum value, so a building with value 0 still has an income of 1.
            PlayerPrefs::SetInt(BuildKey(build, "Income"), static_cast<int>(build) + 1);
        }
        PlayerPrefs::SetInt("Novice", 1);
        SignIn::SetSignNum(1);
        SignIn::SetSignData(clock.Now());
    };
    // Each panel stays open for 100 frames, and further frames follow each closing, so opening,
    // resting and closing are all compared.
    Play(SceneIndex::kMain, 480, [](int frame, Engine& engine) {
        if (frame == 60) Press(engine, "AddCoinOpen");
        if (frame == 160) Press(engine, "AddCoinClose");
        if (frame == 240) Press(engine, "SignOpen");
        if (frame == 340) Press(engine, "SignClose");
    });
}

}  // namespace
}  // namespace bt
