/*
 * Checks how a list of quads reaches the screen: what is left out because opaque art above hides
 * it, which quads share a batch, and which parts of a kept frame are drawn again. A test adds
 * quads from back to front, flushes them through the renderer, then reads pixels from the target
 * surface, the list's counts, or both. The pixels show that the picture is right, the counts that
 * work was saved. Culling relies on the opaque rectangle each quad carries, which OpaqueArea
 * measures from the art. Tests that draw several frames call Begin before each; the others add
 * straight to the fixture's fresh list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/SdlDrawList.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlOpaqueArea.h"

namespace bt {
namespace {

// What an undrawn pixel reads as: SetUp clears the target to zero and Pixel drops the alpha.
// Opaque black reads the same.
constexpr Uint32 kClear = 0;

// Pixels drawn with SDL's software renderer into a 200 x 200 surface, no window needed.
class SdlDrawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The renderer draws straight into this surface's memory, so the surface must outlive it;
        // it is freed with the fixture, after TearDown.
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(target);
        renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_NE(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
    }
    void TearDown() override {
        // Destroying a renderer also frees its remaining textures, so the card must go first or it
        // would be freed twice. TearDown runs even when an assertion in SetUp fails, hence the
        // null check below.
        card.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
    }
    [[nodiscard]] Uint32 Pixel(int x, int y) const {
        // The pitch is in bytes and a pixel takes four, so pitch / 4 is the step from one row to
        // the next. The mask leaves only red, green and blue to compare.
        return static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x] & 0xffffff;
    }
    static SdlDrawList::Quad Solid(SDL_FRect dst, SDL_Color color) {
        SdlDrawList::Quad q;
        q.dst = dst;
        q.pivot = {dst.w / 2, dst.h / 2};
        q.color = color;
        // Blending is asked for only when the colour itself lets something through: alpha 255
        // overwrites, while the dim layer's 87 blends.
        q.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        return q;
    }
    // A 100 x 100 white card whose four 20 x 20 corners are see-through, drawn at `dst`.
    SdlDrawList::Quad Card(SDL_FRect dst) {
        // Built on the first call and then shared, so cards differ only in `dst`. The opaque area
        // has to be measured here, while the pixels are still at hand; the surface is freed at the
        // end of this block.
        if (!card) {
            SurfacePtr pixels(
                SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888));
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) {
                    bool corner = (x < 20 || x >= 80) && (y < 20 || y >= 80);
                    static_cast<Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x] =
                        corner ? 0 : 0xffffffff;
                }
            cardArea = OpaqueArea(*pixels);
            card.reset(SDL_CreateTextureFromSurface(renderer, pixels.get()));
        }
        SdlDrawList::Quad q = Solid(dst, {255, 255, 255, 255});
        q.texture = card.get();
        q.src = {0, 0, 100, 100};
        // Solid chose no blending because the tint is opaque, but the texture has clear corners:
        // without blending they would overwrite what lies under them.
        q.blend = SDL_BLENDMODE_BLEND;
        q.scale = SDL_ScaleModeNearest;
        q.opaqueArea = cardArea;
        return q;
    }

    SurfacePtr target;
    SDL_Renderer* renderer = nullptr;
    TexturePtr card;
    RectI cardArea;
    SdlDrawList list;
};

TEST_F(SdlDrawListTest, TheOpaqueAreaIsARectangleOfOnlyOpaquePixels) {
    struct Case {
        const char* what;
        bool (*seeThrough)(int x, int y);
        RectI expected;
    };
    // See-through pixels here have alpha 0x80, so half-clear already counts as not opaque. The
    // hole covers columns and rows 11 to 29 and leaves an opaque strip of 11 x 40 at the left, yet
    // the expected area is empty: a leftover that small is not reported.
    const Case cases[] = {
        {"opaque", [](int, int) { return false; }, {0, 0, 40, 40}},
        {"soft shadow below", [](int, int y) { return y >= 36; }, {0, 0, 40, 36}},
        {"see-through centre",
         [](int x, int y) { return x > 10 && x < 30 && y > 10 && y < 30; },
         {}},
        {"clear", [](int, int) { return true; }, {}},
    };
    for (const Case& c : cases) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    c.seeThrough(x, y) ? 0x80ffffff : 0xffffffff;
        RectI area = OpaqueArea(*s);
        EXPECT_EQ(area.x, c.expected.x) << c.what;
        EXPECT_EQ(area.y, c.expected.y) << c.what;
        EXPECT_EQ(area.w, c.expected.w) << c.what;
        EXPECT_EQ(area.h, c.expected.h) << c.what;
    }
    // Rounded corners: a rectangle clear of them that still holds most of the card.
    Card({0, 0, 100, 100});
    // Clear of the corners, the largest rectangles are the bands of 60 x 100 and 100 x 60, so only
    // one of these can pass; the 60 x 60 middle would not.
    EXPECT_GE(cardArea.w * cardArea.h, 60 * 100);
    for (int y = cardArea.y; y < cardArea.y + cardArea.h; ++y)
        for (int x = cardArea.x; x < cardArea.x + cardArea.w; ++x)
            ASSERT_FALSE((x < 20 || x >= 80) && (y < 20 || y >= 80)) << x << "," << y;
}

TEST_F(SdlDrawListTest, WhatOpaqueArtHidesIsLeftOutAndWhatShowsIsDrawnAsBefore) {
    // Under the card: hidden, left out. Beside and in its see-through corners: drawn.
    list.Add(Solid({30, 30, 140, 140}, {200, 0, 0, 255}));  // cut around the card
    // It spans 80 to 120 both ways. The card's opaque band spans 70 to 130 one way and 50 to 150
    // the other, so it hides the square whichever band was found.
    list.Add(Solid({80, 80, 40, 40}, {0, 200, 0, 255}));    // wholly under it
    // It spans 45 to 65 and the see-through corner 50 to 70, so it misses the opaque band and must
    // be drawn whole.
    list.Add(Solid({45, 45, 20, 20}, {0, 0, 200, 255}));    // in its see-through corner
    list.Add(Card({50, 50, 100, 100}));
    list.Flush(renderer, 200, 200);
    EXPECT_EQ(Pixel(35, 35), 0xc80000u);
    EXPECT_EQ(Pixel(160, 120), 0xc80000u);
    EXPECT_EQ(Pixel(10, 10), kClear);
    EXPECT_EQ(Pixel(100, 100), 0xffffffu) << "the card over all";
    EXPECT_EQ(Pixel(52, 52), 0x0000c8u) << "what shows in a corner";
    EXPECT_EQ(Pixel(147, 147), 0xc80000u) << "the background in the other corners";
    // The background in four pieces, the corner square, the card; the square under it never.
    EXPECT_EQ(list.drawn(), 6u);
}

TEST_F(SdlDrawListTest, TheShowingPiecesOfAQuadDrawItsOwnTexelsInOneBatch) {
    // Every texel its own colour, drawn texel for pixel, with an opaque square over its middle.
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888));
    // Red holds x and green holds y, both below 100, so no two texels are alike and a piece drawn
    // from the wrong part of the texture shows up.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            static_cast<Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x] =
                0xff000000u | static_cast<Uint32>(x << 16 | y << 8 | 77);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, pixels.get()));
    SdlDrawList::Quad pattern = Solid({50, 50, 100, 100}, {255, 255, 255, 255});
    pattern.texture = texture.get();
    pattern.src = {0, 0, 100, 100};
    pattern.scale = SDL_ScaleModeNearest;
    list.Add(pattern);
    // The square leaves 20 pixels at the left and top but 10 at the right and bottom, so pieces
    // with swapped sizes would show.
    list.Add(Solid({70, 70, 70, 70}, {0, 200, 0, 255}));
    list.Flush(renderer, 200, 200);
    EXPECT_EQ(list.drawn(), 5u) << "four pieces around the square, and the square";
    EXPECT_EQ(list.batches(), 2u);
    for (int y = 50; y < 150; ++y)
        for (int x = 50; x < 150; ++x) {
            bool covered = x >= 70 && x < 140 && y >= 70 && y < 140;
            // Screen pixel (60, 55) must show texel (10, 5), which is 0x0a054d.
            Uint32 expected =
                covered ? 0x00c800u : static_cast<Uint32>((x - 50) << 16 | (y - 50) << 8 | 77);
            ASSERT_EQ(Pixel(x, y), expected) << x << "," << y;
        }
}

// A town under an open panel, frame after frame: the background and a building drawn texel for
// pixel, a second building scaled and moving a fraction of a pixel at a time, the dim layer, the
// panel growing as it opens and a button on it. Culling must not change a single pixel of it.
TEST_F(SdlDrawListTest, CullingNeverChangesAPixel) {
    auto pattern = [&](int w, int h, int margin) {
        SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool inside = x >= margin && y >= margin && x < w - margin && y < h - margin;
                // Art may be at most 64 texels a side: 63 * 4 = 252 still fits in a byte, while 64
                // * 4 would spill into the next channel.
                static_cast<Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x] =
                    inside ? 0xff000000u | static_cast<Uint32>((x * 4) << 16 | (y * 4) << 8 | 99)
                           : 0x40102030u;
            }
        return pixels;
    };
    struct Art {
        TexturePtr texture;
        RectI area;
        SDL_Rect src;
    };
    // Texture and opaque area come from the same surface, so they cannot disagree; the surface is
    // freed on return.
    auto art = [&](int w, int h, int margin) {
        SurfacePtr pixels = pattern(w, h, margin);
        Art a{TexturePtr(SDL_CreateTextureFromSurface(renderer, pixels.get())),
              OpaqueArea(*pixels),
              {0, 0, w, h}};
        SDL_SetTextureBlendMode(a.texture.get(), SDL_BLENDMODE_BLEND);
        return a;
    };
    Art ground = art(50, 50, 0);
    Art house = art(60, 60, 6);
    Art panel = art(64, 64, 4);
    auto drawn = [&](const Art& a, SDL_FRect dst, SDL_ScaleMode scale) {
        SdlDrawList::Quad q = Solid(dst, {255, 255, 255, 255});
        q.texture = a.texture.get();
        q.src = a.src;
        q.blend = SDL_BLENDMODE_BLEND;
        q.scale = scale;
        q.opaqueArea = a.area;
        return q;
    };
    std::vector<Uint32> culled(200 * 200);
    for (int frame = 0; frame < 24; ++frame) {
        float t = static_cast<float>(frame) / 23;
        float grow = 0.6f + 0.5f * t;  // the panel opening, past its size and back
        // The culled pass must come first: it fills `culled`, and the pass without culling is
        // compared with it.
        for (bool culling : {true, false}) {
            // Wipes the pass before. Otherwise a pixel that culling wrongly left out could still
            // hold the right colour from an earlier pass.
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            list.Begin({0, 0, 0, 255});
            list.SetCulling(culling);
            for (int y = 0; y < 200; y += 50)
                for (int x = 0; x < 200; x += 50)
                    list.Add(drawn(ground, {float(x), float(y), 50, 50}, SDL_ScaleModeNearest));
            list.Add(drawn(house, {10, 20, 60, 60}, SDL_ScaleModeNearest));
            list.Add(drawn(house, {95.3f + 3.7f * t, 12.6f + t, 87.9f, 87.9f + 2 * t},
                           SDL_ScaleModeLinear));
            list.Add(Solid({0, 0, 200, 200}, {0, 0, 0, 87}));
            // `t` runs from 0 to 1 over the 24 frames, so the side grows from 90 to 165 pixels and
            // the panel's edges mostly fall between whole pixels.
            float side = 150 * grow;
            list.Add(
                drawn(panel, {100 - side / 2, 110 - side / 2, side, side}, SDL_ScaleModeLinear));
            // Opaque, so it hides part of the panel. In the first frame it reaches from y = 150 to
            // 175 while the panel ends at 155, so it also lies over the dim layer.
            list.Add(Solid({70, 150 - 10 * t, 60, 25}, {40, 180, 120, 255}));
            list.Flush(renderer, 200, 200);
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x) {
                    Uint32& kept = culled[static_cast<size_t>(y) * 200 + x];
                    if (culling) {
                        kept = Pixel(x, y);
                    } else {
                        ASSERT_EQ(kept, Pixel(x, y))
                            << "frame " << frame << " at " << x << "," << y;
                    }
                }
        }
    }
}

// A renderer that keeps its frames: a frame like the last draws nothing, a moved quad is drawn
// again with what lies under where it was and where it is, and art whose texture pixels were
// written is drawn again though it is drawn as before.
TEST_F(SdlDrawListTest, AKeptFrameIsDrawnOnlyWhereItChanged) {
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(pixels.get(), nullptr, 0xff0000ffu);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, pixels.get()));
    SdlDrawList::Quad sign = Solid({150, 150, 20, 20}, {255, 255, 255, 255});
    sign.texture = texture.get();
    sign.src = {0, 0, 20, 20};
    sign.scale = SDL_ScaleModeNearest;
    // Keeping frames works here because the target surface holds its pixels from one Flush to the
    // next.
    list.SetKeepsFrames(true);
    auto frame = [&](float ballX) {
        list.Begin({0, 0, 0, 255});
        list.Add(Solid({0, 0, 200, 200}, {200, 0, 0, 255}));
        list.Add(Solid({ballX, 20, 10, 10}, {0, 200, 0, 255}));
        list.Add(sign);
        list.Flush(renderer, 200, 200);
    };
    frame(20);
    frame(20);
    EXPECT_EQ(list.drawn(), 0u);
    frame(60);
    EXPECT_EQ(Pixel(25, 25), 0xc80000u) << "where the ball was";
    EXPECT_EQ(Pixel(65, 25), 0x00c800u);
    EXPECT_LT(list.drawn(), 4u) << "the sign was left as it was";
    SDL_FillRect(pixels.get(), nullptr, 0xffffff00u);
    SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
    // Writing the texture changes neither its pointer nor the quad, so the next frame would look
    // the same as the last and draw nothing, as the second one did. This call tells the list which
    // texels are new.
    list.Changed(texture.get(), {0, 0, 20, 20});
    frame(60);
    EXPECT_EQ(Pixel(160, 160), 0xffff00u);
}

TEST_F(SdlDrawListTest, FadingTurnedOrClippedArtHidesNothing) {
    struct Case {
        const char* what;
        void (*change)(SdlDrawList::Quad& card);
    };
    // Each change takes away the card's right to hide the square, which lies within its opaque
    // band. Were it still culled, the count would be 1 instead of 2.
    const Case cases[] = {
        {"fading", [](SdlDrawList::Quad& q) { q.color.a = 128; }},
        {"turned", [](SdlDrawList::Quad& q) { q.angle = 30; }},
        {"clipped to its left half",
         [](SdlDrawList::Quad& q) {
             q.clipped = true;
             q.clip = {0, 0, 100, 200};
         }},
    };
    for (const Case& c : cases) {
        list.Begin({0, 0, 0, 255});
        list.Add(Solid({110, 90, 20, 20}, {0, 200, 0, 255}));
        // Card returns a new quad each time, so one case's change does not carry over to the next.
        SdlDrawList::Quad over = Card({50, 50, 100, 100});
        c.change(over);
        list.Add(over);
        list.Flush(renderer, 200, 200);
        EXPECT_EQ(list.drawn(), 2u) << c.what;
        // The turned card still covers this pixel with opaque white, so there only the count can
        // tell.
        if (over.angle == 0) {
            EXPECT_NE(Pixel(125, 100), 0xffffffu) << c.what;
        }
    }
}

TEST_F(SdlDrawListTest, QuadsOutsideTheScreenOrTheirClipAreLeftOut) {
    list.Add(Solid({-50, 20, 40, 40}, {200, 0, 0, 255}));
    SdlDrawList::Quad clipped = Solid({20, 20, 40, 40}, {200, 0, 0, 255});
    clipped.clipped = true;
    // The quad ends at x = 60 and its clip starts at x = 100, so nothing of it can show although
    // it is on the screen.
    clipped.clip = {100, 0, 100, 200};
    list.Add(clipped);
    list.Add(Solid({150, 150, 20, 20}, {0, 200, 0, 255}));
    list.Flush(renderer, 200, 200);
    EXPECT_EQ(list.drawn(), 1u);
    EXPECT_EQ(Pixel(160, 160), 0x00c800u);
}

TEST_F(SdlDrawListTest, LikeQuadsAreDrawnTogetherUnlessWhatLiesBetweenOverlapsThem) {
    // Solid, card, solid apart from the card, solid on the card: the third joins the first; the
    // fourth stays over the card.
    list.Add(Solid({0, 0, 20, 20}, {200, 0, 0, 255}));
    list.Add(Card({40, 40, 100, 100}));
    list.Add(Solid({170, 170, 20, 20}, {0, 200, 0, 255}));
    list.Add(Solid({80, 80, 20, 20}, {0, 0, 200, 255}));
    list.Flush(renderer, 200, 200);
    // The blue square does not cut the card into pieces: it covers only 400 of the card's 10000
    // pixels, unlike the 70 x 70 square in the texel test.
    EXPECT_EQ(list.drawn(), 4u);
    EXPECT_EQ(list.batches(), 3u);
    // Had the blue square joined the first batch with the other solids, the card would have been
    // drawn over it and this pixel would be white.
    EXPECT_EQ(Pixel(90, 90), 0x0000c8u) << "over the card, as drawn";
    EXPECT_EQ(Pixel(180, 180), 0x00c800u);
    EXPECT_EQ(Pixel(10, 10), 0xc80000u);
}

}  // namespace
}  // namespace bt
