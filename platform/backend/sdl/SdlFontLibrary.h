#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/backend/sdl/LruCache.h"
#include "platform/backend/sdl/SdlHandles.h"

namespace bt {

enum class FontFace { Text, TextBold, Arabic, ArabicBold };

// The system's Noto fonts, found through fontconfig and opened with SDL_ttf at first use: one
// open font per (face, pixel size, outline), the least used closed when there are too many.
class SdlFontLibrary {
  public:
    SdlFontLibrary() = default;
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // The font, or nullptr when SDL_ttf or the face is unavailable (said once on stderr).
    TTF_Font* Get(FontFace face, int pixelSize, int outline = 0);

  private:
    struct FontFile {
        std::string path;
        int index = 0;
    };
    bool EnsureTtf();
    const FontFile* Locate(FontFace face);

    enum class TtfState { Closed, Open, Failed };
    TtfState ttf_ = TtfState::Closed;
    std::array<std::optional<FontFile>, 4> files_;
    std::array<bool, 4> located_{};
    LruCache<FontPtr> fonts_{32, 32};
    std::string key_;
};

}  // namespace bt
