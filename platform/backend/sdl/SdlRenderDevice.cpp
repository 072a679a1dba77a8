#include "platform/backend/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/SdlSpriteCache.h"
#include "platform/backend/sdl/SdlTextCache.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace bt {

namespace {
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

constexpr Color kMissing{1, 0, 1, 1};
}  // namespace

SdlRenderDevice::SdlRenderDevice(SdlWindow& window, std::string assetDir, SdlFontLibrary& fonts)
    : window_(window),
      sprites_(std::make_unique<SdlSpriteCache>(window.renderer(), std::move(assetDir))),
      texts_(std::make_unique<SdlTextCache>(window.renderer(), fonts)) {}

SdlRenderDevice::~SdlRenderDevice() = default;

Vec2 SdlRenderDevice::OutputSize() const {
    return window_.OutputSize();
}

void SdlRenderDevice::BeginFrame(Color clear) {
    SDL_Renderer* r = window_.renderer();
    SDL_RenderSetClipRect(r, nullptr);
    clipped_ = false;
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
    SDL_RenderClear(r);
}

void SdlRenderDevice::EndFrame() {
    SDL_RenderPresent(window_.renderer());
    sprites_->EndFrame();
    texts_->EndFrame();
}

size_t SdlRenderDevice::CachedTextures() const {
    return sprites_->size() + texts_->size();
}

void SdlRenderDevice::SceneChanged() {
    sprites_->Clear();
    texts_->Clear();
}

void SdlRenderDevice::SetClip(const RectI* clip) {
    if (!clip && !clipped_) return;
    if (clip && clipped_ && clip->x == clip_.x && clip->y == clip_.y && clip->w == clip_.w &&
        clip->h == clip_.h)
        return;
    clipped_ = clip != nullptr;
    if (clip) {
        clip_ = *clip;
        SDL_Rect rect{clip->x, clip->y, clip->w, clip->h};
        SDL_RenderSetClipRect(window_.renderer(), &rect);
    } else {
        SDL_RenderSetClipRect(window_.renderer(), nullptr);
    }
}

void SdlRenderDevice::DrawSolid(const SpriteDraw& d, Color color) {
    SDL_Renderer* r = window_.renderer();
    SDL_Color c = ToSdl(color);
    float w = d.size.x;
    float h = d.size.y;
    if (d.rotation == 0) {
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_FRect rect{d.center.x - w / 2, d.center.y - h / 2, w * d.fillAmount, h};
        SDL_RenderFillRectF(r, &rect);
        return;
    }
    // The filled part keeps its place in the whole quad, which turns about its own centre.
    float rad = d.rotation * kDegToRad;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    float x0 = -w / 2;
    float x1 = -w / 2 + w * d.fillAmount;
    float y0 = -h / 2;
    float y1 = h / 2;
    const float corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        float x = corners[i][0];
        float y = corners[i][1];
        // Counter-clockwise on a y-down screen.
        v[i].position = {d.center.x + x * cs + y * sn, d.center.y - x * sn + y * cs};
        v[i].color = c;
        v[i].tex_coord = {0, 0};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}

void SdlRenderDevice::DrawSprite(const SpriteDraw& d) {
    if (d.tint.a <= 0 || d.size.x <= 0 || d.size.y <= 0 || d.fillAmount <= 0) return;
    SetClip(d.clip);
    if (d.sprite.empty()) {
        DrawSolid(d, d.tint);
        return;
    }
    bool asIs = d.rotation == 0 && d.rasterScale == 1;
    SdlSpriteCache::Texture sprite = sprites_->Get(d.sprite, Round(d.size.x * d.rasterScale),
                                                   Round(d.size.y * d.rasterScale), asIs);
    SDL_Texture* texture = sprite.texture;
    if (!texture) {
        DrawSolid(d, {kMissing.r, kMissing.g, kMissing.b, d.tint.a});
        return;
    }
    SDL_Color tint = ToSdl(d.tint);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // Opaque art (backgrounds) skips blending, the dearest part of a full-screen quad, unless it
    // is fading.
    SDL_SetTextureBlendMode(
        texture, sprite.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float fill = std::min(d.fillAmount, 1.0f);
    SDL_Rect src{0, 0, std::max(1, Round(static_cast<float>(tw) * fill)), th};
    SDL_FRect dst{d.center.x - d.size.x / 2, d.center.y - d.size.y / 2, d.size.x * fill, d.size.y};
    if (sprite.pixelExact) {
        // Texel for pixel only on whole pixels, at the texture's own size.
        dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(src.w),
               static_cast<float>(th)};
    }
    SDL_FPoint pivot{d.size.x / 2, d.size.y / 2};
    SDL_RenderCopyExF(window_.renderer(), texture, &src, &dst, -d.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlRenderDevice::DrawText(const TextDraw& d) {
    if (d.text.empty() || d.pixelSize <= 0 || d.color.a <= 0) return;
    SdlTextRasterizer::Style style;
    style.pixelSize = d.pixelSize;
    style.bold = d.bold;
    style.color = ToSdl(d.color);
    // Laid out and rasterized rasterScale times as large, then drawn scaled by `shrink`.
    float rs = d.rasterScale > 0 ? d.rasterScale : 1.0f;
    float shrink = 1 / rs;
    style.wrapWidth = d.wrap && d.size.x > 0 ? Round(d.size.x * rs) : 0;
    style.boxWidth = std::max(0, Round(d.size.x * rs));
    int column = static_cast<int>(d.align) % 3;
    int row = static_cast<int>(d.align) / 3;
    style.align = column;
    if (d.outline.a > 0 && d.outlineWidth > 0) {
        style.outline = std::max(1, Round(d.outlineWidth * rs));
        style.outlineColor = ToSdl(d.outline);
    }
    SdlTextCache::Texture t = texts_->Get(d.text, style);
    if (!t.texture) return;
    SetClip(d.clip);
    // The block of lines, not the ink around it (outlines, descenders), lines up with the box.
    float left = d.center.x - d.size.x / 2;
    float top = d.center.y - d.size.y / 2;
    Vec2 block = t.block * shrink;
    float x = column == 0   ? left
              : column == 1 ? d.center.x - block.x / 2
                            : left + d.size.x - block.x;
    float y = row == 0 ? top : row == 1 ? d.center.y - block.y / 2 : top + d.size.y - block.y;
    x -= static_cast<float>(t.x) * shrink;
    y -= static_cast<float>(t.y) * shrink;
    if (d.rotation == 0 && rs == 1) {
        // Unturned text lands on whole pixels: drawn 1:1, half-pixel offsets would blur it.
        x = std::round(x);
        y = std::round(y);
    }
    SDL_SetTextureAlphaMod(t.texture, style.color.a);
    SDL_FRect dst{x, y, static_cast<float>(t.w) * shrink, static_cast<float>(t.h) * shrink};
    SDL_FPoint pivot{d.center.x - x, d.center.y - y};
    SDL_RenderCopyExF(window_.renderer(), t.texture, nullptr, &dst, -d.rotation, &pivot,
                      SDL_FLIP_NONE);
}

TextLayout SdlRenderDevice::LayoutText(std::string_view text, int pixelSize, bool bold,
                                       float maxWidth) {
    return texts_->Layout(text, pixelSize, bold, maxWidth > 0 ? Round(maxWidth) : 0);
}

Vec2 SdlRenderDevice::SpriteNativeSize(std::string_view sprite) {
    return sprites_->NativeSize(sprite);
}

Color SdlRenderDevice::ReadPixel(int x, int y) const {
    SDL_Rect rect{x, y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(window_.renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return Color::FromRgb(pixel & 0xffffff, static_cast<float>(pixel >> 24) / 255.0f);
}

}  // namespace bt
