#pragma once

#include <functional>
#include <string>

#include "platform/core/Vec.h"

namespace bt {

class Button;
class GameObject;
class MainBtnManager;
class RectTransform;
class Text;

// Pieces the town's panels share.
namespace TownKit {
[[nodiscard]] RectTransform& RectOf(GameObject& object);
// A panel card without a title of its own, hidden at scale 0 until its open animation plays.
RectTransform& Card(const std::string& name, RectTransform& parent, Vec2 size);
// A panel card under a ribbon carrying the title of `titleKey`, hidden as Card.
RectTransform& TitledCard(const std::string& name, RectTransform& parent,
                          const std::string& titleKey, Vec2 size);
// The round close button in a panel's top right corner, named after its handler.
Button& CloseButton(const std::string& name, RectTransform& panel, std::function<void()> handler);
// A rewarded-ad button: the ad badge and, last, the not-ready marker, which it shows (disabled)
// until the ad network has an ad. It joins the town's reward buttons.
Button& AdButton(const std::string& name, RectTransform& parent, const std::string& captionKey,
                 Vec2 anchor, MainBtnManager& menus, std::function<void()> handler);
// A price on a chip: the kind's icon, the amount label and, hidden until the balance covers
// it, the affordable mark. Returns the label; `mark` receives the mark.
Text& PriceChip(const std::string& name, RectTransform& parent, const std::string& icon,
                Vec2 anchor, GameObject*& mark, const std::string& markName);
}  // namespace TownKit

}  // namespace bt
