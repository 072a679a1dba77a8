#include "platform/ui/Canvas.h"

namespace bt {

void Canvas::Draw(RenderDevice&) {}

}  // namespace bt
