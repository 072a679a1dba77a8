#pragma once

#include <functional>
#include <string>

#include "platform/core/Vec.h"

namespace bt {

class Button;
class Image;
class RectTransform;
class ShrinkText;
class Text;

// Shorthands the scene builders share for laying out UI: every element is placed by an anchor
// point (0..1 of its parent) and a size in canvas units.
namespace SceneKit {
RectTransform& Place(const std::string& name, RectTransform& parent, Vec2 anchor, Vec2 size,
                     Vec2 offset = {});
Image& AddImage(const std::string& name, RectTransform& parent, const std::string& sprite,
                Vec2 anchor, Vec2 size, Vec2 offset = {});
// A label fitted to its rect from fontSize down to half of it. Without a key it shows what code
// writes (numbers, the timer); with a key it is a scene text that follows the language, and
// being as long as its language makes it, shrinks to fit like AddShrinkLabel.
Text& AddLabel(const std::string& name, RectTransform& parent, const std::string& text,
               int fontSize, Color color, Vec2 anchor, Vec2 size, Vec2 offset = {},
               const std::string& key = {});
// A label for long or changing texts: it shrinks down to half its size to fit and beyond that
// shows the lines that fit. With a key, as AddLabel.
ShrinkText& AddShrinkLabel(const std::string& name, RectTransform& parent, const std::string& text,
                           int fontSize, Color color, Vec2 anchor, Vec2 size, Vec2 offset = {},
                           const std::string& key = {});
// A button named after its handler, with a caption key; the handler plays its own sound.
Button& AddButton(const std::string& name, RectTransform& parent, const std::string& sprite,
                  const std::string& captionKey, Vec2 anchor, Vec2 size,
                  std::function<void()> handler, Vec2 offset = {});
// A scene's background, stretched over a canvas of its own behind everything else; beside a
// letterboxed frame it carries on, copy after copy, under a veil that keeps the game standing out.
Image& AddBackground(const std::string& canvasName, const std::string& name,
                     const std::string& sprite);
// The title on a ribbon, kept on the ribbon's face between its tails.
Text& RibbonTitle(Image& ribbon, int fontSize, const std::string& titleKey);
// A panel hidden at scale 0 until its open animation plays: a card with a ribbon title.
RectTransform& AddPanel(const std::string& name, RectTransform& parent, const std::string& titleKey,
                        Vec2 size);
}  // namespace SceneKit

}  // namespace bt
