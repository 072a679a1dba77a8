#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/backend/headless/HeadlessRenderDevice.h"

namespace bt {

HeadlessBackend::HeadlessBackend(Vec2 screenSize)
    : renderer_(std::make_unique<HeadlessRenderDevice>(screenSize)),
      audio_(std::make_unique<HeadlessAudioDevice>()) {}

HeadlessBackend::~HeadlessBackend() = default;

AppEvents HeadlessBackend::PollEvents() {
    for (const InputEvent& e : input_) {
        switch (e.kind) {
            case InputKind::Down:
                Input::PointerDown(e.point);
                break;
            case InputKind::Move:
                Input::PointerMove(e.point);
                break;
            case InputKind::Up:
                Input::PointerUp(e.point);
                break;
            case InputKind::KeyPress:
                // Pressed and released within the frame: down this frame, not held after it.
                Input::KeyDown(e.key);
                Input::KeyUp(e.key);
                break;
        }
    }
    input_.clear();
    AppEvents events = queued_;
    queued_ = {};
    return events;
}

void HeadlessBackend::SetScreenSize(Vec2 size) {
    static_cast<HeadlessRenderDevice&>(*renderer_).SetOutputSize(size);
}

}  // namespace bt
