#pragma once

#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/backend/sdl/SdlHandles.h"

namespace bt {

// Small rasters packed into a few shared textures, so that many small draws (every brick's
// number) go to GL in one call where one texture each would take one call each. Each page is cut
// into shelves of one height, each shelf into slots left to right; a freed slot is reused by
// a raster that fits it, and a page whose slots are all free goes. Rasters here are meant to be
// drawn texel for pixel (sampled nearest), as a page holds many of them side by side.
class SdlAtlas {
  public:
    static constexpr int kPageSize = 256;
    static constexpr int kMostWidth = 192;
    static constexpr int kMostHeight = 64;
    // However the places are freed, the pages hold at most this many pixels (4 MB).
    static constexpr size_t kMostPages = 16;

    struct Page;
    // A raster's place in a page: freed when destroyed.
    class Slot {
      public:
        Slot() = default;
        Slot(Slot&& other) noexcept { *this = std::move(other); }
        Slot& operator=(Slot&& other) noexcept;
        ~Slot() { Release(); }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;

        [[nodiscard]] explicit operator bool() const { return atlas_ != nullptr; }
        [[nodiscard]] SDL_Texture* texture() const;
        [[nodiscard]] SDL_Rect rect() const { return rect_; }

      private:
        friend class SdlAtlas;
        void Release();
        SdlAtlas* atlas_ = nullptr;
        Page* page_ = nullptr;
        size_t shelf_ = 0;
        size_t slot_ = 0;
        SDL_Rect rect_{};
    };

    explicit SdlAtlas(SDL_Renderer* renderer);
    ~SdlAtlas();
    SdlAtlas(const SdlAtlas&) = delete;
    SdlAtlas& operator=(const SdlAtlas&) = delete;

    [[nodiscard]] static bool Fits(int w, int h) {
        return w > 0 && h > 0 && w <= kMostWidth && h <= kMostHeight;
    }
    // Copies ARGB8888 pixels into a free place; an empty slot when they do not fit, every page is
    // full and no more may be made, or a page cannot be made.
    Slot Add(const SDL_Surface& pixels);
    [[nodiscard]] size_t pages() const { return pages_.size(); }

    // Pixels written since the last take: places in the atlas filled, and textures of their own
    // made beside it (see SdlRaster), so that what is drawn from them is known to have changed
    // even where a texture or a place is used again.
    void Written(SDL_Texture* texture, const SDL_Rect& pixels) {
        written_.push_back({texture, pixels});
    }
    [[nodiscard]] std::vector<std::pair<SDL_Texture*, SDL_Rect>> TakeWritten() {
        return std::exchange(written_, {});
    }

  private:
    struct Place {
        int x = 0;
        int w = 0;
        bool used = false;
    };
    struct Shelf {
        int y = 0;
        int h = 0;
        int end = 0;  // first x past the last slot
        std::vector<Place> places;
    };
    bool Take(Page& page, int w, int h, Slot& slot);
    void Free(Page* page, size_t shelf, size_t slot);
    Page* NewPage();

    SDL_Renderer* renderer_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> written_;
};

}  // namespace bt
