/*
 * Copies the source label's text late in each frame, writing only on a difference.
 */
#include "town/TextEcho.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace bt {

void TextEcho::LateUpdate() {
    auto* label = gameObject().GetComponent<Text>();
    if (label && source && label->text != source->text) label->text = source->text;
}

}  // namespace bt
