#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/sdl/SdlHandles.h"

namespace bt {

enum class FontFace { Text, TextBold, Arabic, ArabicBold };

// The system's Noto fonts, found through fontconfig and opened with SDL_ttf at first use. Each
// open font of the CJK face holds about 3 MB of tables, so there is one open font per face, set to
// the size and outline of each request. Fonts are read from their files rather than mapped: a
// mapped CJK file keeps every page a lookup ever touched resident, over 2 MB a face.
class SdlFontLibrary {
  public:
    SdlFontLibrary() = default;
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // Finds the faces and opens the Chinese and Latin ones on a worker thread, which takes a good
    // part of the first frame's time otherwise; the first Get waits for it. Call it once.
    void OpenInBackground();

    // The font set to that size and outline, or nullptr when SDL_ttf or the face is unavailable
    // (said once on stderr). It stays so until the next call for the same face: use it at once.
    TTF_Font* Get(FontFace face, int pixelSize, int outline = 0);
    // How many fonts are open now.
    [[nodiscard]] int OpenCount();

  private:
    struct FontFile {
        std::string path;
        int index = 0;
    };
    bool EnsureTtf();
    const FontFile* Locate(FontFace face);

    struct Slot {
        FontPtr font;
        int pixelSize = 0;
        int outline = 0;
    };
    FontPtr Open(FontFace face, int pixelSize);
    TTF_Font* Set(FontFace face, int pixelSize, int outline);
    // Done by the worker, before anything else touches the library.
    void Prepare();
    void WaitForOpening();

    enum class TtfState { Closed, Open, Failed };
    TtfState ttf_ = TtfState::Closed;
    std::array<std::optional<FontFile>, 4> files_;
    std::array<bool, 4> located_{};
    std::array<bool, 4> broken_{};  // located but failed to open
    std::array<Slot, 4> slots_;
    // An SDL thread, so SDL frees what it kept for the thread when it ends.
    SDL_Thread* opening_ = nullptr;
};

}  // namespace bt
