#pragma once

#include <SDL.h>

#include <vector>

#include "platform/render/RenderDevice.h"

namespace bt {

// A frame's quads, held until the frame is finished and then handed to SDL in order, leaving out
// what cannot be seen: quads outside their clip or the screen, and quads wholly under opaque art
// drawn later. A large solid quad or art drawn texel for pixel partly under such art is drawn in
// the pieces that show. Quads that share a texture are drawn one after the other where nothing
// drawn between them overlaps, so that SDL hands them to GL in one call. On software GL every
// pixel drawn costs, and a panel over the town, or a screen over the whole of it, hides most of
// what lies below.
class SdlDrawList {
  public:
    struct Quad {
        SDL_Texture* texture = nullptr;  // nullptr: a solid quad in `color`
        SDL_Rect src{};                  // texture pixels
        SDL_FRect dst{};                 // output pixels, before turning
        double angle = 0;                // degrees, clockwise, about `pivot`
        SDL_FPoint pivot{};              // from dst's corner
        SDL_Color color{255, 255, 255, 255};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_ScaleMode scale = SDL_ScaleModeLinear;
        bool clipped = false;
        RectI clip;
        // Texture pixels every one of which is fully opaque; drawn unturned with full alpha,
        // the quad hides what lies under them.
        RectI opaqueArea;
    };

    // A new frame: what was added and not flushed is dropped, and the renderer is unclipped.
    void Begin();
    void Add(const Quad& quad) { quads_.push_back(quad); }
    // Draws every quad that shows into the renderer's frame and empties the list.
    void Flush(SDL_Renderer* renderer, int outputWidth, int outputHeight);
    // Off: every quad in the screen and its clip is drawn whole, however much of it is hidden;
    // what a frame looks like is the same either way.
    void SetCulling(bool on) { culling_ = on; }
    // The SDL draws the last flush made: a quad cut into pieces counts each piece.
    [[nodiscard]] size_t drawn() const { return order_.size(); }
    // The runs of draws with one texture and one state the last flush made: GL calls, roughly.
    [[nodiscard]] size_t batches() const;

  private:
    struct Visible {
        size_t quad;
        RectI piece;  // output pixels; empty: the whole quad
        RectI shown;  // the pixels it may touch
    };
    void Cull(int outputWidth, int outputHeight);
    // Puts the visible quads into order_, back to front, each moved up to the last one drawn
    // with the same texture and state when nothing in between overlaps it.
    void Group();
    [[nodiscard]] bool SameBatch(const Visible& a, const Visible& b) const;
    // The rectangle SDL clips a visible quad to: the quad's own clip, unless it is a piece;
    // empty: none.
    [[nodiscard]] RectI Scissor(const Visible& v) const;
    // Whether any of `shown` is left uncovered; pieces_ then holds the rectangles that show, cut
    // around the covers when the quad is cuttable, else `shown` whole.
    bool Uncovered(const RectI& shown, bool cuttable);
    void Draw(SDL_Renderer* renderer, const Visible& v);
    // A piece of art drawn texel for pixel, as a quad of its own: no clip to set, so the pieces
    // of a quad and quads like it go to GL in one call.
    static void DrawPiece(SDL_Renderer* renderer, const Quad& q, const RectI& piece);

    std::vector<Quad> quads_;
    std::vector<RectI> covers_;
    std::vector<Visible> visible_;
    std::vector<Visible> order_;
    std::vector<RectI> pieces_;
    std::vector<RectI> cut_;
    RectI scissor_;  // the renderer's clip now; empty: none
    bool culling_ = true;
};

}  // namespace bt
