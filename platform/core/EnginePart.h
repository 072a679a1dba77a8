#pragma once

namespace bt {

class Backend;
class SceneManager;

// A piece of the engine that the frame drives at fixed points of its order: the input state, the
// physics world, the tweens, the renderer. The engine knows parts only through these hooks, so
// the object model below them needs no knowledge of physics, tweens or drawing. Each hook does
// nothing unless the part overrides it.
class EnginePart {
  public:
    virtual ~EnginePart() = default;

    // Just before the backend turns the frame's events into input, and just after.
    virtual void BeforeEvents() {}
    virtual void AfterEvents() {}
    // A new scene has just replaced the old one.
    virtual void SceneChanged(Backend& /*backend*/) {}
    // One fixed step of `seconds`, after every component's FixedUpdate.
    virtual void FixedStep(float /*seconds*/) {}
    // After Update and the delayed calls, before LateUpdate.
    virtual void Advance(float /*scaledDelta*/, float /*unscaledDelta*/) {}
    // Draws the frame; called only when someone looks (not headless).
    virtual void DrawFrame(const SceneManager& /*scenes*/, Backend& /*backend*/) {}
};

}  // namespace bt
