#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/backend/headless/HeadlessRenderDevice.h"

namespace bt {

HeadlessBackend::HeadlessBackend(Vec2 screenSize)
    : renderer_(std::make_unique<HeadlessRenderDevice>(screenSize)),
      audio_(std::make_unique<HeadlessAudioDevice>()) {}

HeadlessBackend::~HeadlessBackend() = default;

AppEvents HeadlessBackend::PollEvents() {
    AppEvents events = queued_;
    queued_ = {};
    return events;
}

void HeadlessBackend::SetScreenSize(Vec2 size) {
    static_cast<HeadlessRenderDevice&>(*renderer_).SetOutputSize(size);
}

}  // namespace bt
