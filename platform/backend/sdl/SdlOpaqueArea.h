#pragma once

#include <SDL.h>

#include "platform/render/RenderDevice.h"

namespace bt {

// A rectangle of the surface, in its pixels, in which every pixel is fully opaque: the whole
// surface for opaque art; for a card with rounded corners or a soft shadow, a large rectangle
// about its centre; empty when its centre is see-through. Art drawn over other art hides what
// lies under this rectangle.
[[nodiscard]] RectI OpaqueArea(const SDL_Surface& surface);

}  // namespace bt
