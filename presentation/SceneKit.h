#pragma once

#include <functional>
#include <string>

#include "platform/core/Vec.h"

namespace bt {

class Button;
class Image;
class RectTransform;
class Text;

// Shorthands the scene builders share for laying out UI: every element is placed by an anchor
// point (0..1 of its parent) and a size in canvas units.
namespace SceneKit {
RectTransform& Place(const std::string& name, RectTransform& parent, Vec2 anchor, Vec2 size,
                     Vec2 offset = {});
Image& AddImage(const std::string& name, RectTransform& parent, const std::string& sprite,
                Vec2 anchor, Vec2 size, Vec2 offset = {});
// A label; with a key it is a scene text that follows the language.
Text& AddLabel(const std::string& name, RectTransform& parent, const std::string& text,
               int fontSize, Color color, Vec2 anchor, Vec2 size, Vec2 offset = {},
               const std::string& key = {});
// A button named after its handler, with a caption key; the handler plays its own sound.
Button& AddButton(const std::string& name, RectTransform& parent, const std::string& sprite,
                  const std::string& captionKey, Vec2 anchor, Vec2 size,
                  std::function<void()> handler, Vec2 offset = {});
// A panel hidden at scale 0 until its open animation plays: a card with a ribbon title.
RectTransform& AddPanel(const std::string& name, RectTransform& parent, const std::string& titleKey,
                        Vec2 size);
}  // namespace SceneKit

}  // namespace bt
