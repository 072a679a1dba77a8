#include "platform/render/Screen.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderDevice.h"

namespace bt {

float Screen::width() {
    return Engine::HasCurrent() ? Engine::Current().backend().renderer().OutputSize().x : 0;
}

float Screen::height() {
    return Engine::HasCurrent() ? Engine::Current().backend().renderer().OutputSize().y : 0;
}

}  // namespace bt
