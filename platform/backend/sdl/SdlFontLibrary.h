#pragma once

#include <array>
#include <memory>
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
    // A font file mapped into memory: every size opened from it reads the file's tables from
    // there rather than seeking in the file for each glyph.
    struct Mapping {
        Mapping(void* data, size_t size) : data(data), size(size) {}
        ~Mapping();
        Mapping(const Mapping&) = delete;
        Mapping& operator=(const Mapping&) = delete;
        void* data;
        size_t size;
    };
    struct FontFile {
        std::string path;
        int index = 0;
        std::unique_ptr<Mapping> mapping;  // none: opened from the path
    };
    static std::unique_ptr<Mapping> Map(const std::string& path);
    bool EnsureTtf();
    const FontFile* Locate(FontFace face);

    enum class TtfState { Closed, Open, Failed };
    TtfState ttf_ = TtfState::Closed;
    std::array<std::optional<FontFile>, 4> files_;
    std::array<bool, 4> located_{};
    std::array<bool, 4> broken_{};  // located but failed to open
    // A label fitting a long text tries each size from its largest down, in two faces.
    LruCache<FontPtr> fonts_{96, 96};
    std::string key_;
};

}  // namespace bt
