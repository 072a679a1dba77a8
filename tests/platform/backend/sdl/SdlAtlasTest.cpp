#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/SdlAtlas.h"
#include "platform/backend/sdl/SdlHandles.h"

namespace bt {
namespace {

// Pages made with SDL's software renderer, read back by copying a slot to a target surface.
class SdlAtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        target.reset(SDL_CreateRGBSurfaceWithFormat(0, SdlAtlas::kPageSize, SdlAtlas::kPageSize, 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(target);
        renderer = SDL_CreateSoftwareRenderer(target.get());
        ASSERT_NE(renderer, nullptr);
        atlas = std::make_unique<SdlAtlas>(renderer);
    }
    void TearDown() override {
        atlas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
    }
    // A w x h raster whose every pixel says which raster it belongs to.
    static SurfacePtr Raster(int w, int h, Uint32 colour) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(s.get(), nullptr, colour);
        return s;
    }
    // Whether the slot holds nothing but that colour, read back through the renderer.
    [[nodiscard]] bool Holds(const SdlAtlas::Slot& slot, Uint32 colour) const {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_Rect src = slot.rect();
        SDL_Rect dst{0, 0, src.w, src.h};
        SDL_SetTextureBlendMode(slot.texture(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, slot.texture(), &src, &dst);
        SDL_RenderPresent(renderer);
        SDL_SetTextureBlendMode(slot.texture(), SDL_BLENDMODE_BLEND);
        for (int y = 0; y < src.h; ++y)
            for (int x = 0; x < src.w; ++x)
                if (static_cast<const Uint32*>(target->pixels)[y * target->pitch / 4 + x] != colour)
                    return false;
        return true;
    }
    static bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }

    SurfacePtr target;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlAtlas> atlas;
};

TEST_F(SdlAtlasTest, RastersOfManySizesEachKeepTheirOwnPixels) {
    // Sizes of brick numbers, ball numbers and icons, more of them than one page holds.
    const int sizes[][2] = {{33, 41}, {16, 41}, {8, 22}, {56, 56}, {128, 64}, {29, 29}};
    std::vector<SdlAtlas::Slot> slots;
    std::vector<Uint32> colours;
    for (int i = 0; i < 60; ++i) {
        const int* size = sizes[i % 6];
        Uint32 colour = 0xff000000u | static_cast<Uint32>(i * 4 + 1) << 16 | 0x8040u;
        SurfacePtr raster = Raster(size[0], size[1], colour);
        slots.push_back(atlas->Add(*raster));
        ASSERT_TRUE(slots.back()) << i;
        colours.push_back(colour);
    }
    EXPECT_GT(atlas->pages(), 1u);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_TRUE(Holds(slots[i], colours[i])) << i;
        for (size_t k = 0; k < i; ++k)
            if (slots[k].texture() == slots[i].texture()) {
                ASSERT_FALSE(Overlap(slots[k].rect(), slots[i].rect())) << k << " and " << i;
            }
    }
}

TEST_F(SdlAtlasTest, FreedPlacesAreReusedAndAnEmptyPageGoes) {
    SurfacePtr number = Raster(33, 41, 0xffff0000u);
    SdlAtlas::Slot first = atlas->Add(*number);
    SdlAtlas::Slot second = atlas->Add(*number);
    SDL_Rect firstPlace = first.rect();
    first = {};
    // A label one pixel narrower takes the freed place; the other keeps its pixels.
    SurfacePtr narrower = Raster(32, 40, 0xff00ff00u);
    SdlAtlas::Slot third = atlas->Add(*narrower);
    EXPECT_EQ(third.rect().x, firstPlace.x);
    EXPECT_EQ(third.rect().y, firstPlace.y);
    EXPECT_TRUE(Holds(second, 0xffff0000u));
    EXPECT_TRUE(Holds(third, 0xff00ff00u));
    // A moved slot is freed once, by its new owner.
    SdlAtlas::Slot moved = std::move(second);
    EXPECT_FALSE(second);
    EXPECT_EQ(atlas->pages(), 1u);
    moved = {};
    third = {};
    EXPECT_EQ(atlas->pages(), 0u);
}

TEST_F(SdlAtlasTest, RastersTooLargeInAnotherFormatOrPastTheLastPageAreNotTaken) {
    SurfacePtr wide = Raster(SdlAtlas::kMostWidth + 1, 10, 0xffffffffu);
    SurfacePtr tall = Raster(10, SdlAtlas::kMostHeight + 1, 0xffffffffu);
    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32));
    EXPECT_FALSE(atlas->Add(*wide));
    EXPECT_FALSE(atlas->Add(*tall));
    EXPECT_FALSE(atlas->Add(*rgba));
    EXPECT_EQ(atlas->pages(), 0u);

    // Once the last page is full, a raster that needs another is refused.
    SurfacePtr largest = Raster(SdlAtlas::kMostWidth, SdlAtlas::kMostHeight, 0xffffffffu);
    std::vector<SdlAtlas::Slot> slots;
    for (int i = 0; i < 1000; ++i) slots.push_back(atlas->Add(*largest));
    EXPECT_EQ(atlas->pages(), SdlAtlas::kMostPages);
    EXPECT_FALSE(slots.back());
}

}  // namespace
}  // namespace bt
