/*
 * Records a frame's draws into building_ and compares them with shown_, the last frame sent to the
 * device. Drawing calls must come between BeginFrame, which restarts the recording, and EndFrame,
 * which either counts the frame as held or swaps the two and replays it. Size and layout questions
 * bypass the recording and go straight to the device.
 */
#include "platform/render/StillFrameFilter.h"

namespace bt {

namespace {

// The sprite path and clip are left out because they point into the caller's data; Command
// compares its own copies of them.
bool SameSprite(const SpriteDraw& a, const SpriteDraw& b) {
    return a.center == b.center && a.size == b.size && a.rotation == b.rotation &&
           a.tint == b.tint && a.fillAmount == b.fillAmount && a.rasterScale == b.rasterScale;
}

bool SameText(const TextDraw& a, const TextDraw& b) {
    return a.pixelSize == b.pixelSize && a.color == b.color && a.center == b.center &&
           a.size == b.size && a.rotation == b.rotation && a.align == b.align && a.wrap == b.wrap &&
           a.outline == b.outline && a.outlineWidth == b.outlineWidth && a.bold == b.bold &&
           a.rasterScale == b.rasterScale;
}

bool SameClip(const std::optional<RectI>& a, const std::optional<RectI>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

bool StillFrameFilter::Command::operator==(const Command& other) const {
    return text == other.text && content == other.content && SameClip(clip, other.clip) &&
           (text ? SameText(label, other.label) : SameSprite(sprite, other.sprite));
}

void StillFrameFilter::BeginFrame(Color clear) {
    building_.clear = clear;
    building_.size = device_.OutputSize();
    used_ = 0;
}

StillFrameFilter::Command& StillFrameFilter::Next() {
    // Slots left from an earlier frame are overwritten, so the list grows just when this frame
    // needs more than it holds.
    if (used_ == building_.commands.size()) building_.commands.emplace_back();
    return building_.commands[used_++];
}

void StillFrameFilter::DrawSprite(const SpriteDraw& draw) {
    Command& c = Next();
    c.text = false;
    c.content.assign(draw.sprite);
    c.sprite = draw;
    c.clip = draw.clip ? std::optional<RectI>(*draw.clip) : std::nullopt;
}

void StillFrameFilter::DrawText(const TextDraw& draw) {
    Command& c = Next();
    c.text = true;
    c.content.assign(draw.text);
    c.label = draw;
    c.clip = draw.clip ? std::optional<RectI>(*draw.clip) : std::nullopt;
}

void StillFrameFilter::EndFrame() {
    // An empty shown_, as at the start or after Invalidate, never matches, so the frame is drawn.
    bool same = !shown_.empty() && shown_.clear == building_.clear &&
                shown_.size == building_.size && shown_.commands.size() == used_;
    for (size_t i = 0; same && i < used_; ++i) same = shown_.commands[i] == building_.commands[i];
    if (same) {
        ++held_;
        return;
    }
    // Drops slots left over from a longer frame, which Replay would otherwise draw.
    building_.commands.resize(used_);
    // The old frame's commands become the next recording's slots.
    std::swap(shown_, building_);
    Replay(shown_);
    ++drawn_;
}

void StillFrameFilter::Replay(const Frame& frame) {
    device_.BeginFrame(frame.clear);
    for (const Command& c : frame.commands) {
        const RectI* clip = c.clip ? &*c.clip : nullptr;
        if (c.text) {
            TextDraw d = c.label;
            // The recorded view may point at text that has since gone, so it is aimed at the owned
            // copy.
            d.text = c.content;
            d.clip = clip;
            device_.DrawText(d);
        } else {
            SpriteDraw d = c.sprite;
            d.sprite = c.content;
            d.clip = clip;
            device_.DrawSprite(d);
        }
    }
    device_.EndFrame();
}

}  // namespace bt
