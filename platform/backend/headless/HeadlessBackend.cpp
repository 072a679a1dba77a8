#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/backend/FrameParts.h"
#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/backend/headless/HeadlessRenderDevice.h"

namespace bt {

HeadlessBackend::HeadlessBackend(Vec2 screenSize)
    : renderer_(std::make_unique<HeadlessRenderDevice>(screenSize)),
      audio_(std::make_unique<HeadlessAudioDevice>()) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::Attach(Engine& engine) {
    // The renderer too, unused here: a test backend that plays a screen draws through it.
    AttachFrameParts(engine);
}

AppEvents HeadlessBackend::PollEvents() {
    AppEvents events = queued_;
    queued_ = {};
    return events;
}

void HeadlessBackend::SetScreenSize(Vec2 size) {
    static_cast<HeadlessRenderDevice&>(*renderer_).SetOutputSize(size);
}

}  // namespace bt
