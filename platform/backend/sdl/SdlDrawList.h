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
//
// Where the renderer keeps the last frame's pixels (SetKeepsFrames), a frame redraws only where it
// differs from the one before: where a quad was added, left out, moved or changed, and where art
// drawn from changed texture pixels lies. There every quad that shows is drawn again, from the
// bottom up, within that region alone; the rest of the screen keeps what it showed. What stands
// still (the background, bricks at rest, the HUD's frame, the town's streets and buildings) is
// thus drawn once, and only the moving parts and what lies under them are drawn each frame.
// Nothing is cleared under opaque art that hides the whole region.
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

    // A new frame over the clear colour: what was added and not flushed is dropped, and the
    // renderer is unclipped.
    void Begin(SDL_Color clear);
    void Add(const Quad& quad) { quads_.push_back(quad); }
    // Draws every quad that shows into the renderer's frame and empties the list. The first flush
    // of a frame draws the frame (where it changed, when frames are kept); a later one draws its
    // quads over what the frame holds, and the frame after it is drawn whole.
    void Flush(SDL_Renderer* renderer, int outputWidth, int outputHeight);
    // Whether the renderer still holds the last frame drawn when the next one begins (a back
    // buffer that is copied to the screen, or a surface): only then is a frame drawn just where
    // it changed.
    void SetKeepsFrames(bool keeps) { keepsFrames_ = keeps; }
    // The next frame is drawn whole.
    void Invalidate() { kept_ = false; }
    // Those pixels of the texture were written since the last flush (new art, or art put in a
    // freed place of a shared texture): quads that show them are drawn again.
    void Changed(SDL_Texture* texture, const SDL_Rect& pixels) {
        changed_.push_back({texture, pixels});
    }
    // Off: every quad in the screen and its clip is drawn whole, however much of it is hidden;
    // what a frame looks like is the same either way.
    void SetCulling(bool on) { culling_ = on; }
    // The SDL draws the last flush made: a quad cut into pieces counts each piece.
    [[nodiscard]] size_t drawn() const { return drawn_; }
    // The runs of draws with one texture and one state the last flush made: GL calls, roughly.
    [[nodiscard]] size_t batches() const { return batches_; }
    // The regions the last flush drew, and the pixels in them.
    [[nodiscard]] const std::vector<RectI>& regions() const { return regions_; }

  private:
    struct Visible {
        size_t quad;
        RectI piece;  // output pixels; empty: the whole quad
        RectI shown;  // the pixels it may touch
    };
    struct Change {
        SDL_Texture* texture;
        SDL_Rect pixels;
    };
    // Draws the quads that show in the region, over the clear colour unless `clear` is off or
    // opaque art hides all of it.
    void DrawRegion(SDL_Renderer* renderer, const RectI& region, bool clear);
    // The regions where this frame differs from the last one drawn, in regions_.
    void FindChanges();
    // The pixels the quad may touch, and one more all round; empty: none on the screen.
    [[nodiscard]] RectI Touched(const Quad& q) const;
    // Whether the quad is drawn whole or not at all, never in pieces (see Cuttable).
    [[nodiscard]] static bool DrawnWhole(const Quad& q);
    void AddChanged(const Quad& q) {
        if (RectI r = Touched(q); r.w > 0) regions_.push_back(r);
    }
    // Merges regions_ into few that do not overlap and each hold the whole of any art drawn whole
    // that they touch; the whole screen when they cover most of it.
    void MergeRegions();
    [[nodiscard]] bool ShowsChangedPixels(const Quad& q) const;
    [[nodiscard]] size_t CountBatches() const;
    void Cull(const RectI& region);
    // Puts the visible quads into order_, back to front, each moved up to the last one drawn
    // with the same texture and state when nothing in between overlaps it.
    void Group();
    [[nodiscard]] bool SameBatch(const Visible& a, const Visible& b) const;
    // The rectangle SDL clips a visible quad to: the quad's own clip, unless it is a piece,
    // within the region being drawn; empty: none.
    [[nodiscard]] RectI Scissor(const Visible& v) const;
    // Whether any of `shown` is left uncovered; pieces_ then holds the rectangles that show, cut
    // around the covers when the quad is cuttable, else `shown` whole.
    bool Uncovered(const RectI& shown, bool cuttable);
    void Draw(SDL_Renderer* renderer, const Visible& v);
    // A piece of art drawn texel for pixel, as a quad of its own: no clip to set, so the pieces
    // of a quad and quads like it go to GL in one call.
    static void DrawPiece(SDL_Renderer* renderer, const Quad& q, const RectI& piece);

    std::vector<Quad> quads_;
    std::vector<Quad> last_;  // the last frame drawn, as kept by the renderer
    std::vector<Change> changed_;
    std::vector<RectI> regions_;
    RectI screen_;
    RectI region_;  // being drawn
    SDL_Color clear_{0, 0, 0, 255};
    bool first_ = true;  // the next flush is the frame's first
    bool keepsFrames_ = false;
    bool kept_ = false;  // the renderer holds last_ as drawn over keptScreen_
    RectI keptScreen_;
    size_t drawn_ = 0;
    size_t batches_ = 0;
    std::vector<RectI> covers_;
    std::vector<Visible> visible_;
    std::vector<Visible> order_;
    std::vector<RectI> pieces_;
    std::vector<RectI> cut_;
    RectI scissor_;  // the renderer's clip now; empty: none
    bool culling_ = true;
};

}  // namespace bt
