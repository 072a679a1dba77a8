#include "platform/backend/sdl/SdlFontLibrary.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace bt {

namespace {
struct FaceQuery {
    const char* family;
    int weight;
};
// The CJK face covers Latin too, so everything but Arabic uses it.
constexpr std::array<FaceQuery, 4> kFaces{{{"Noto Sans CJK SC", FC_WEIGHT_REGULAR},
                                           {"Noto Sans CJK SC", FC_WEIGHT_BOLD},
                                           {"Noto Sans Arabic", FC_WEIGHT_REGULAR},
                                           {"Noto Sans Arabic", FC_WEIGHT_BOLD}}};
}  // namespace

SdlFontLibrary::Mapping::~Mapping() {
    munmap(data, size);
}

std::unique_ptr<SdlFontLibrary::Mapping> SdlFontLibrary::Map(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* data = MAP_FAILED;
    if (fstat(fd, &info) == 0 && info.st_size > 0)
        data = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (data == MAP_FAILED) return nullptr;
    return std::make_unique<Mapping>(data, static_cast<size_t>(info.st_size));
}

SdlFontLibrary::~SdlFontLibrary() {
    fonts_.Clear();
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
        files_[i] = FontFile{path, index, Map(path)};
    } else {
        std::fprintf(stderr, "bricktown: no font found for %s\n", kFaces[i].family);
    }
    if (match) FcPatternDestroy(match);
    return files_[i] ? &*files_[i] : nullptr;
}

TTF_Font* SdlFontLibrary::Get(FontFace face, int pixelSize, int outline) {
    if (pixelSize <= 0 || !EnsureTtf()) return nullptr;
    key_.clear();
    key_ += static_cast<char>('0' + static_cast<int>(face));
    key_ += ':';
    key_ += std::to_string(pixelSize);
    key_ += ':';
    key_ += std::to_string(outline);
    if (FontPtr* cached = fonts_.Find(key_)) return cached->get();
    const FontFile* file = Locate(face);
    if (!file) return nullptr;
    FontPtr font(file->mapping ? TTF_OpenFontIndexRW(
                                     SDL_RWFromConstMem(file->mapping->data,
                                                        static_cast<int>(file->mapping->size)),
                                     1, pixelSize, file->index)
                               : TTF_OpenFontIndex(file->path.c_str(), pixelSize, file->index));
    if (!font) {
        std::fprintf(stderr, "bricktown: cannot open font %s: %s\n", file->path.c_str(),
                     TTF_GetError());
        broken_[static_cast<size_t>(face)] = true;  // one complaint, not one per frame
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font.get(), outline);
    // Light hinting leaves the TrueType instructions alone: the Arabic face's would run again for
    // every advance the shaper asks for, and a label trying sizes asks for many.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return fonts_.Insert(key_, std::move(font)).get();
}

}  // namespace bt
