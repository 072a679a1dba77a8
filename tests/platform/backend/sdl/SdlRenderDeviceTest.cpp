#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/backend/sdl/SdlInit.h"
#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// The real SDL device on SDL's offscreen "dummy" video driver, which falls back to the software
// renderer; skipped where SDL cannot open even that.
class SdlRenderDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        assets = fs::temp_directory_path() / ("bt-render-" + std::to_string(getpid()));
        fs::create_directories(assets / "sprites");
        std::ofstream(assets / "sprites/white.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'>"
               "<rect width='10' height='20' fill='#ffffff'/></svg>";
        // Window, renderer and device on this thread alone, as the render thread holds them.
        try {
            sdl = std::make_unique<SdlInit>();
            window = std::make_unique<SdlWindow>(SdlOptions{false, 200, 200, assets.string()});
            window->OpenRenderer();
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
        device = std::make_unique<SdlRenderDevice>(*window, assets.string(), *fonts);
        device->BeginFrame({0, 0, 0, 1});
    }
    void TearDown() override {
        device.reset();
        fonts.reset();
        window.reset();
        sdl.reset();
        fs::remove_all(assets);
    }
    static void ExpectColor(Color actual, Color expected, const char* where) {
        EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
    }
    // Whether anything but the black background was drawn inside the rectangle.
    bool Inked(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; ++x) {
                Color c = device->ReadPixel(x, y);
                if (c.r + c.g + c.b > 0.3f) return true;
            }
        return false;
    }
    // The white test square, 40 x 40 at (100, 100).
    static SpriteDraw WhiteSquare() {
        SpriteDraw sprite;
        sprite.sprite = "sprites/white.svg";
        sprite.center = {100, 100};
        sprite.size = {40, 40};
        sprite.tint = {1, 1, 1, 1};
        return sprite;
    }
    // A white label in a 180 x 40 box centred at `center`.
    static TextDraw WhiteLabel(std::string_view text, Vec2 center) {
        TextDraw label;
        label.text = text;
        label.pixelSize = 24;
        label.center = center;
        label.size = {180, 40};
        label.color = {1, 1, 1, 1};
        return label;
    }
    fs::path assets;
    std::unique_ptr<SdlInit> sdl;
    std::unique_ptr<SdlFontLibrary> fonts = std::make_unique<SdlFontLibrary>();
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(SdlRenderDeviceTest, DrawsTintedFilledAndTurnedQuadsAndSvgSprites) {
    SpriteDraw half;
    half.center = {50, 50};
    half.size = {80, 20};
    half.tint = {1, 0, 0, 1};
    half.fillAmount = 0.5f;
    device->DrawSprite(half);
    // Turned a quarter counter-clockwise, the filled left half ends up below the centre.
    SpriteDraw turned = half;
    turned.center = {50, 150};
    turned.tint = {0, 0, 1, 1};
    turned.rotation = 90;
    device->DrawSprite(turned);
    SpriteDraw svg;
    svg.sprite = "sprites/white.svg";
    svg.center = {150, 150};
    svg.size = {40, 40};
    svg.tint = {0, 1, 0, 1};
    device->DrawSprite(svg);

    ExpectColor(device->ReadPixel(30, 50), {1, 0, 0}, "filled half");
    ExpectColor(device->ReadPixel(70, 50), {0, 0, 0}, "empty half");
    ExpectColor(device->ReadPixel(50, 175), {0, 0, 1}, "turned filled half");
    ExpectColor(device->ReadPixel(50, 125), {0, 0, 0}, "turned empty half");
    SpriteDraw fading = svg;
    fading.center = {150, 50};
    fading.tint = {1, 1, 1, 0.5f};
    device->DrawSprite(fading);

    ExpectColor(device->ReadPixel(150, 150), {0, 1, 0}, "tinted svg");
    ExpectColor(device->ReadPixel(150, 50), {0.5f, 0.5f, 0.5f}, "opaque art still fades");
    EXPECT_NEAR(device->SpriteNativeSize("sprites/white.svg").y, 20, 0.5f);
}

TEST_F(SdlRenderDeviceTest, AMissingSpriteIsMagentaAndReportedOnce) {
    SpriteDraw missing;
    missing.sprite = "sprites/nowhere.svg";
    missing.center = {100, 100};
    missing.size = {30, 30};
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) {
        device->BeginFrame({0, 0, 0, 1});
        device->DrawSprite(missing);
    }
    std::string err = testing::internal::GetCapturedStderr();
    ExpectColor(device->ReadPixel(100, 100), {1, 0, 1}, "placeholder");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("sprites/nowhere.svg"), std::string::npos);
}

TEST_F(SdlRenderDeviceTest, MeasuresAndDrawsLatinChineseAndArabicText) {
    Vec2 clock = device->LayoutText("04:59", 32, false, 0).size;
    EXPECT_GT(clock.x, 32);
    EXPECT_GE(clock.y, 32);
    Vec2 wrapped = device->LayoutText("one two three four five", 24, false, 90).size;
    EXPECT_LE(wrapped.x, 90);
    EXPECT_GE(wrapped.y, 2 * device->LayoutText("one", 24, false, 0).size.y);
    EXPECT_GT(device->LayoutText("金币", 24, false, 0).size.x, 30);
    Vec2 arabic = device->LayoutText("المستوى 12", 24, false, 0).size;
    EXPECT_GT(arabic.x, 40);
    EXPECT_GE(arabic.y, 24);

    struct Case {
        const char* text;
        Vec2 center;
    };
    for (const Case& c :
         {Case{"04:59", {100, 30}}, Case{"المستوى 12", {100, 100}}, Case{"金币 12", {100, 170}}}) {
        TextDraw t;
        t.text = c.text;
        t.pixelSize = 24;
        t.center = c.center;
        t.size = {180, 40};
        t.bold = true;
        t.outline = {1, 0, 0, 1};
        t.outlineWidth = 2;
        device->DrawText(t);
        EXPECT_TRUE(
            Inked(20, static_cast<int>(c.center.y) - 15, 180, static_cast<int>(c.center.y) + 15))
            << c.text;
    }
}

TEST_F(SdlRenderDeviceTest, ArtDrawnShrunkFromALargerRasterLandsWhereItsOwnSizeWould) {
    // A label rasterized twice as large and drawn at half that covers the same pixels.
    auto inkedColumns = [&](const TextDraw& t) {
        device->BeginFrame({0, 0, 0, 1});
        device->DrawText(t);
        int first = -1;
        int last = -1;
        for (int x = 0; x < 200; ++x)
            if (Inked(x, 90, x + 1, 110)) {
                if (first < 0) first = x;
                last = x;
            }
        return std::pair{first, last};
    };
    TextDraw resting = WhiteLabel("0459", {100, 100});
    TextDraw shrunk = resting;
    shrunk.pixelSize = 48;
    shrunk.rasterScale = 2;
    auto [restFirst, restLast] = inkedColumns(resting);
    auto [shrunkFirst, shrunkLast] = inkedColumns(shrunk);
    ASSERT_GE(restFirst, 0);
    EXPECT_NEAR(shrunkFirst, restFirst, 2);
    EXPECT_NEAR(shrunkLast, restLast, 2);

    SpriteDraw sprite = WhiteSquare();
    sprite.rasterScale = 1.5f;
    device->BeginFrame({0, 0, 0, 1});
    device->DrawSprite(sprite);
    EXPECT_TRUE(Inked(82, 82, 118, 118));
    EXPECT_FALSE(Inked(122, 80, 140, 120)) << "drawn at its own size, not the raster's";
}

TEST_F(SdlRenderDeviceTest, ArtFillsItsWholeBoxAtRestAfterScalingWhateverItsOwnShape) {
    // A panel's card, 150 x 40 here, from art half as wide as it is tall. Popping open (drawn
    // enlarged from its resting raster) and then at rest, it covers the whole box both times.
    SpriteDraw card = WhiteSquare();
    card.size = {165, 44};
    card.rasterScale = 1 / 1.1f;
    device->DrawSprite(card);
    EXPECT_TRUE(Inked(18, 90, 21, 110)) << "enlarged, left";
    EXPECT_TRUE(Inked(179, 90, 182, 110)) << "enlarged, right";
    card.size = {150, 40};
    card.rasterScale = 1;
    device->BeginFrame({0, 0, 0, 1});
    device->DrawSprite(card);
    EXPECT_TRUE(Inked(26, 90, 29, 110)) << "at rest, left";
    EXPECT_TRUE(Inked(171, 90, 174, 110)) << "at rest, right";
    EXPECT_FALSE(Inked(176, 90, 190, 110));
}

TEST_F(SdlRenderDeviceTest, ScreenSizedArtEndsAtTheEdgeOfItsBoxAsIsTurnedOrScaling) {
    // 700 x 500 pixels is screen-sized: drawn as it is, it is stretched from half size once and
    // copied texel for pixel; turned or scaling, it is filtered from half size as it is drawn.
    struct Case {
        const char* what;
        float rotation;
        float rasterScale;
    };
    for (Case c : {Case{"as is", 0, 1}, Case{"turned", 180, 1}, Case{"scaling", 0, 1.25f}}) {
        SpriteDraw art = WhiteSquare();
        art.center = {-249.6f, 100};  // its right edge at x = 100.4
        art.size = {700, 500};
        art.rotation = c.rotation;
        art.rasterScale = c.rasterScale;
        device->BeginFrame({0, 0, 0, 1});
        device->DrawSprite(art);
        ExpectColor(device->ReadPixel(0, 0), {1, 1, 1}, c.what);
        ExpectColor(device->ReadPixel(98, 199), {1, 1, 1}, c.what);
        EXPECT_FALSE(Inked(102, 0, 200, 200)) << c.what;
    }
}

TEST_F(SdlRenderDeviceTest, TheFirstFramesBackgroundIsTheRasterPreparedWhileTheWindowCameUp) {
    // Prepared on another thread, then the file goes: drawn at the prepared size, the art still
    // shows, as no new raster is made; at another size it would be, and is missing.
    std::ofstream(assets / "sprites/wide.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='700' height='500'>"
           "<rect width='700' height='500' fill='#0000ff'/></svg>";
    auto raster = std::async(std::launch::async, SdlSpriteCache::Prepare, assets.string(),
                             std::string("sprites/wide.svg"), 700, 500);
    raster.wait();
    device->AdoptFirstArt("sprites/wide.svg", 700, 500, std::move(raster));
    fs::remove(assets / "sprites/wide.svg");
    SpriteDraw art = WhiteSquare();
    art.sprite = "sprites/wide.svg";
    art.center = {350, 250};
    art.size = {700, 500};
    device->DrawSprite(art);
    ExpectColor(device->ReadPixel(100, 100), {0, 0, 1}, "prepared");
    art.size = {720, 500};
    device->DrawSprite(art);
    ExpectColor(device->ReadPixel(100, 100), {1, 0, 1}, "another size: missing");
}

TEST_F(SdlRenderDeviceTest, LetsGoOfArtAtASceneChangeAndOfArtNotDrawnForAWhile) {
    SpriteDraw sprite = WhiteSquare();
    TextDraw label = WhiteLabel("04:59", {100, 30});
    device->DrawSprite(sprite);
    device->DrawText(label);
    device->EndFrame();
    EXPECT_EQ(device->CachedTextures(), 2u);
    device->SceneChanged();
    EXPECT_EQ(device->CachedTextures(), 0u);

    // The label goes on being drawn, the sprite stops: after ten seconds of frames it is gone.
    device->DrawSprite(sprite);
    for (int frame = 0; frame < 700; ++frame) {
        device->BeginFrame({0, 0, 0, 1});
        device->DrawText(label);
        device->EndFrame();
    }
    EXPECT_EQ(device->CachedTextures(), 1u);
}

TEST_F(SdlRenderDeviceTest, SmallArtAndLabelsDrawnAsTheyAreGoToTheDriverTogether) {
    // A row of bricks, each with its own number over it: the bricks (opaque, drawn without
    // blending) in one batch and the numbers in another, however many there are. Turned, a
    // number is filtered from a texture of its own.
    for (bool turned : {false, true}) {
        device->BeginFrame({0, 0, 0, 1});
        for (int i = 0; i < 8; ++i) {
            SpriteDraw brick = WhiteSquare();
            brick.center = {12.0f + 24.0f * static_cast<float>(i), 100};
            brick.size = {20, 20};
            brick.tint = {0, 0, 0.6f, 1};
            device->DrawSprite(brick);
            std::string digits = std::to_string(i + 1);
            TextDraw number = WhiteLabel(digits, brick.center);
            number.size = {20, 20};
            number.pixelSize = 14;
            if (turned && i == 3) number.rotation = 30;
            device->DrawText(number);
        }
        device->EndFrame();
        EXPECT_EQ(device->DrawBatches(), turned ? 3u : 2u);
    }
    device->BeginFrame({0, 0, 0, 1});
    for (int i = 0; i < 8; ++i) {
        std::string digits = std::to_string(i + 1);
        TextDraw number = WhiteLabel(digits, {12.0f + 24.0f * static_cast<float>(i), 100});
        number.size = {20, 20};
        number.pixelSize = 14;
        device->DrawText(number);
        int x = 12 + 24 * i;
        EXPECT_TRUE(Inked(x - 6, 94, x + 6, 106)) << i + 1;
    }
}

TEST_F(SdlRenderDeviceTest, ArtThatKeepsChangingSizeSharesStepRastersInsteadOfOneAFrame) {
    // Resting art gets a raster of its exact size; art grown a pixel a frame (a tween on its
    // size) stops getting new ones after a few and is drawn from rasters in steps, also in the
    // next burst after a pause (an effect played again); once it rests, its size gets its own.
    SpriteDraw sprite = WhiteSquare();
    auto grow = [&](float from) {
        for (int frame = 0; frame < 60; ++frame) {
            float side = from + static_cast<float>(frame);
            sprite.size = {side, side};
            device->BeginFrame({0, 0, 0, 1});
            device->DrawSprite(sprite);
            device->EndFrame();
        }
    };
    auto pause = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            device->BeginFrame({0, 0, 0, 1});
            device->EndFrame();
        }
    };
    grow(40);
    size_t afterOneBurst = device->CachedTextures();
    EXPECT_LT(afterOneBurst, 30u) << "60 sizes drawn";
    EXPECT_TRUE(Inked(145, 80, 149, 120)) << "drawn at its last size, 99 x 99";
    EXPECT_FALSE(Inked(151, 80, 170, 120));

    pause(120);
    grow(40.6f);
    EXPECT_EQ(device->CachedTextures(), afterOneBurst) << "the same burst a pixel larger";

    sprite.size = {97, 97};
    for (int frame = 0; frame < 70; ++frame) {
        device->BeginFrame({0, 0, 0, 1});
        device->DrawSprite(sprite);
        device->EndFrame();
    }
    EXPECT_EQ(device->CachedTextures(), afterOneBurst + 1) << "its resting size rasterized";
}

}  // namespace
}  // namespace bt
