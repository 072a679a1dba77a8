/*
 * Packs small rasters into shared square textures with a shelf allocator. Add tries the pages in
 * order through Take, makes a new page when none has room, then uploads the pixels and records
 * them as written. The Slot it returns owns the place and gives it back through Free when
 * destroyed or assigned over. Slots hold plain pointers to the atlas and its page, so the atlas
 * has to outlive them.
 */
#include "platform/backend/sdl/SdlAtlas.h"

#include <algorithm>

namespace bt {

namespace {
// Every raster keeps a clear pixel to its right and below, and shelf heights go in steps of
// this, so that rasters of nearly one height share a shelf.
constexpr int kHeightStep = 4;
}  // namespace

struct SdlAtlas::Page {
    TexturePtr texture;
    std::vector<Shelf> shelves;
    int bottom = 0;  // first y past the last shelf
    int used = 0;
};

SdlAtlas::Slot& SdlAtlas::Slot::operator=(Slot&& other) noexcept {
    // Self-assignment must not reach Release, which would free the very place being kept.
    if (this != &other) {
        Release();
        atlas_ = other.atlas_;
        page_ = other.page_;
        shelf_ = other.shelf_;
        slot_ = other.slot_;
        rect_ = other.rect_;
        other.atlas_ = nullptr;
    }
    return *this;
}

SDL_Texture* SdlAtlas::Slot::texture() const {
    return page_ ? page_->texture.get() : nullptr;
}

void SdlAtlas::Slot::Release() {
    if (!atlas_) return;
    atlas_->Free(page_, shelf_, slot_);
    atlas_ = nullptr;
    page_ = nullptr;
}

SdlAtlas::SdlAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlAtlas::~SdlAtlas() = default;

SdlAtlas::Page* SdlAtlas::NewPage() {
    if (pages_.size() >= kMostPages) return nullptr;
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    if (!texture) return nullptr;
    // A new texture's pixels are undefined, so the whole page starts as transparent zeroes.
    std::vector<Uint32> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
    if (SDL_UpdateTexture(texture.get(), nullptr, clear.data(), kPageSize * 4) != 0) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    auto page = std::make_unique<Page>();
    page->texture = std::move(texture);
    pages_.push_back(std::move(page));
    return pages_.back().get();
}

bool SdlAtlas::Take(Page& page, int w, int h, Slot& slot) {
    int needW = w + 1;
    // Rounds up to a step with the spare row included: a height of 13 needs 16, a height of 16
    // needs 20.
    int needH = (h + 1 + kHeightStep - 1) / kHeightStep * kHeightStep;
    auto place = [&](size_t shelf, size_t index) {
        Shelf& s = page.shelves[shelf];
        s.places[index].used = true;
        ++page.used;
        slot.atlas_ = this;
        slot.page_ = &page;
        slot.shelf_ = shelf;
        slot.slot_ = index;
        slot.rect_ = {s.places[index].x, s.y, w, h};
        return true;
    };
    for (size_t i = 0; i < page.shelves.size(); ++i) {
        Shelf& s = page.shelves[i];
        // A shelf much taller than the raster would waste most of its height on it.
        if (s.h < needH || s.h > needH + 2 * kHeightStep) continue;
        // A freed place keeps its width, so a narrower raster may take it and leave the rest
        // unused.
        for (size_t k = 0; k < s.places.size(); ++k)
            if (!s.places[k].used && s.places[k].w >= needW) return place(i, k);
        if (s.end + needW <= kPageSize) {
            s.places.push_back({s.end, needW, false});
            s.end += needW;
            return place(i, s.places.size() - 1);
        }
    }
    if (page.bottom + needH > kPageSize) return false;
    page.shelves.push_back({page.bottom, needH, needW, {{0, needW, false}}});
    page.bottom += needH;
    return place(page.shelves.size() - 1, 0);
}

SdlAtlas::Slot SdlAtlas::Add(const SDL_Surface& pixels) {
    Slot slot;
    if (!Fits(pixels.w, pixels.h) || pixels.format->format != SDL_PIXELFORMAT_ARGB8888) return slot;
    bool taken = false;
    for (auto& page : pages_)
        if ((taken = Take(*page, pixels.w, pixels.h, slot))) break;
    if (!taken) {
        Page* page = NewPage();
        if (!page || !Take(*page, pixels.w, pixels.h, slot)) return slot;
    }
    SDL_Rect rect = slot.rect();
    // On failure the filled slot is destroyed on return, which frees its place again.
    if (SDL_UpdateTexture(slot.texture(), &rect, pixels.pixels, pixels.pitch) != 0) return {};
    Written(slot.texture(), rect);
    return slot;
}

void SdlAtlas::Free(Page* page, size_t shelf, size_t slot) {
    Shelf& s = page->shelves[shelf];
    s.places[slot].used = false;
    // Free places at the end of a shelf give their room back to rasters of any width.
    while (!s.places.empty() && !s.places.back().used) {
        // With places at x 0, 21 and 42, freeing the middle one only marks it; freeing the last
        // then pops both, and end falls to 21. Popping only from the back keeps the indexes held
        // by other slots valid.
        s.end = s.places.back().x;
        s.places.pop_back();
    }
    if (--page->used > 0) return;
    // Each page is allocated on its own, so erasing one leaves the page pointers in other slots
    // valid.
    std::erase_if(pages_, [page](const std::unique_ptr<Page>& p) { return p.get() == page; });
}

}  // namespace bt
