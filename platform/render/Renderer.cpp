#include "platform/render/Renderer.h"

namespace bt {

void Renderer::Render(const SceneManager&, RenderDevice&) {}

}  // namespace bt
