#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace bt {

// A headless engine with an empty scene, driven in 60 fps frames unless told otherwise.
class TweenFixture : public ::testing::Test {
  protected:
    TweenFixture() {
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
    }

    void Run(int frames, float seconds = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            engine.Frame(seconds);
        }
    }

    Engine engine{std::make_unique<HeadlessBackend>()};
    int frame = 0;  // frames run so far
};

}  // namespace bt
