#include "platform/backend/sdl/SdlFontLibrary.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdio>

namespace bt {

namespace {
#ifdef __EMSCRIPTEN__
// A browser has no fontconfig: the page ships the faces, cut down to the glyphs of the game's
// texts, at fixed places of its file system.
constexpr std::array<const char*, 4> kPageFonts{
    "/fonts/NotoSansCJKsc-Regular.otf", "/fonts/NotoSansCJKsc-Bold.otf",
    "/fonts/NotoSansArabic-Regular.ttf", "/fonts/NotoSansArabic-Bold.ttf"};
#else
struct FaceQuery {
    const char* family;
    int weight;
};
// The CJK face covers Latin too, so everything but Arabic uses it.
constexpr std::array<FaceQuery, 4> kFaces{{{"Noto Sans CJK SC", FC_WEIGHT_REGULAR},
                                           {"Noto Sans CJK SC", FC_WEIGHT_BOLD},
                                           {"Noto Sans Arabic", FC_WEIGHT_REGULAR},
                                           {"Noto Sans Arabic", FC_WEIGHT_BOLD}}};
#endif
}  // namespace

void SdlFontLibrary::OpenInBackground() {
    if (opening_ || ttf_ != TtfState::Closed) return;
    opening_ = SDL_CreateThread(
        [](void* library) {
            static_cast<SdlFontLibrary*>(library)->Prepare();
            return 0;
        },
        "fonts-open", this);
}

void SdlFontLibrary::Prepare() {
    // The size is any: the first label sets its own, and resizing keeps the face's tables.
    constexpr int kAnySize = 32;
    for (FontFace face : {FontFace::Text, FontFace::TextBold}) Set(face, kAnySize, 0);
    for (FontFace face : {FontFace::Arabic, FontFace::ArabicBold}) Locate(face);
}

void SdlFontLibrary::WaitForOpening() {
    if (!opening_) return;
    SDL_WaitThread(opening_, nullptr);
    opening_ = nullptr;
}

SdlFontLibrary::~SdlFontLibrary() {
    WaitForOpening();
    for (Slot& slot : slots_) slot.font.reset();
    if (ttf_ == TtfState::Open) TTF_Quit();
}

bool SdlFontLibrary::EnsureTtf() {
    if (ttf_ == TtfState::Closed) {
        ttf_ = TTF_Init() == 0 ? TtfState::Open : TtfState::Failed;
        if (ttf_ == TtfState::Failed)
            std::fprintf(stderr, "bricktown: text disabled, SDL_ttf: %s\n", TTF_GetError());
    }
    return ttf_ == TtfState::Open;
}

const SdlFontLibrary::FontFile* SdlFontLibrary::Locate(FontFace face) {
    auto i = static_cast<size_t>(face);
    if (located_[i]) return files_[i] && !broken_[i] ? &*files_[i] : nullptr;
    located_[i] = true;
#ifdef __EMSCRIPTEN__
    files_[i] = FontFile{kPageFonts[i], 0};
    return &*files_[i];
#else
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFaces[i].family));
    FcPatternAddInteger(pattern, FC_WEIGHT, kFaces[i].weight);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        std::string path = reinterpret_cast<const char*>(file);
        files_[i] = FontFile{path, index};
    } else {
        std::fprintf(stderr, "bricktown: no font found for %s\n", kFaces[i].family);
    }
    if (match) FcPatternDestroy(match);
    return files_[i] ? &*files_[i] : nullptr;
#endif
}

FontPtr SdlFontLibrary::Open(FontFace face, int pixelSize) {
    const FontFile* file = Locate(face);
    if (!file) return nullptr;
    FontPtr font(TTF_OpenFontIndex(file->path.c_str(), pixelSize, file->index));
    if (!font) {
        std::fprintf(stderr, "bricktown: cannot open font %s: %s\n", file->path.c_str(),
                     TTF_GetError());
        broken_[static_cast<size_t>(face)] = true;  // one complaint, not one per frame
        return nullptr;
    }
    // Light hinting leaves the TrueType instructions alone: the Arabic face's would run again for
    // every advance the shaper asks for, and a label trying sizes asks for many.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

TTF_Font* SdlFontLibrary::Get(FontFace face, int pixelSize, int outline) {
    WaitForOpening();
    return Set(face, pixelSize, outline);
}

TTF_Font* SdlFontLibrary::Set(FontFace face, int pixelSize, int outline) {
    if (pixelSize <= 0 || !EnsureTtf()) return nullptr;
    outline = std::max(outline, 0);
    Slot& slot = slots_[static_cast<size_t>(face)];
    if (!slot.font) {
        slot.font = Open(face, pixelSize);
        if (!slot.font) return nullptr;
        slot.pixelSize = pixelSize;
    } else if (slot.pixelSize != pixelSize) {
        // Resizing keeps the face's tables and only drops the glyphs cached at the old size.
        if (TTF_SetFontSize(slot.font.get(), pixelSize) != 0) return nullptr;
        slot.pixelSize = pixelSize;
    }
    if (slot.outline != outline) {
        // Also drops the cached glyphs: a fill and its outline take turns on one font.
        TTF_SetFontOutline(slot.font.get(), outline);
        slot.outline = outline;
    }
    return slot.font.get();
}

int SdlFontLibrary::OpenCount() {
    WaitForOpening();
    int open = 0;
    for (const Slot& slot : slots_) open += slot.font ? 1 : 0;
    return open;
}

}  // namespace bt
