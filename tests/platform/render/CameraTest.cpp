/*
 * Checks how a camera converts between screen pixels and world units, and which camera counts as
 * the main one. The fixture loads an empty scene, and each test builds its cameras there and
 * resizes the screen through the backend. The expected values rest on a view 10 units high, with
 * world y growing upwards while screen y grows downwards.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace bt {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    // LoadScene only queues the scene. ApplyPendingLoad makes it current, so a test can create
    // objects without running a frame first.
    CameraTest() {
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
    }
    // The engine owns the backend, and this pointer only keeps it reachable for resizing. It must
    // be declared before the engine, whose initializer takes it.
    HeadlessBackend* backend = new HeadlessBackend({1080, 1920});
    Engine engine{std::unique_ptr<Backend>(backend)};
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(CameraTest, MapsScreenCornersAndCentreAtThePhoneResolution) {
    auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera.aspect(), 0.5625f);
    struct Case {
        Vec3 cameraAt;
        Vec2 screen;
        Vec2 world;
    };
    // 1920 px over 10 units is 192 px per unit, so half the width is 540 / 192 = 2.8125. With the
    // camera at (1, -2), the bottom left corner is (1 - 2.8125, -2 - 5).
    for (const Case& c : {
             Case{{0, 0, -10}, {0, 0}, {-2.8125f, 5}},
             Case{{0, 0, -10}, {1080, 1920}, {2.8125f, -5}},
             Case{{0, 0, -10}, {540, 960}, {0, 0}},
             Case{{0, 0, -10}, {1080, 0}, {2.8125f, 5}},
             Case{{1, -2, -10}, {540, 960}, {1, -2}},
             Case{{1, -2, -10}, {0, 1920}, {-1.8125f, -7}},
         }) {
        camera.transform().SetLocalPosition(c.cameraAt);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
    }
}

TEST_F(CameraTest, RoundTripsAfterAResizeAndKeepsTheHalfHeight) {
    auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    camera.transform().SetLocalPosition({0.5f, 1.5f, 0});
    backend->SetScreenSize({540, 540});
    ExpectNear(camera.ScreenToWorldPoint({0, 270}), {-4.5f, 1.5f});  // square: half-width 5
    for (Vec2 p : {Vec2{0, 0}, Vec2{12.5f, 400}, Vec2{539, 1}, Vec2{270, 270}})
        ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(p)), p);
}

TEST_F(CameraTest, OnALandscapeScreenItSeesThroughTheMiddleFrame) {
    auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    // The scale follows the height: 600 px / 10 units = 60, and half the frame is 225 / 60 = 3.75
    // units wide.
    backend->SetScreenSize({1200, 600});  // the frame: 450 x 600 from x = 375
    EXPECT_FLOAT_EQ(camera.aspect(), 0.75f);
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 60);
    ExpectNear(camera.ScreenToWorldPoint({375, 0}), {-3.75f, 5});
    ExpectNear(camera.ScreenToWorldPoint({825, 600}), {3.75f, -5});
    ExpectNear(camera.WorldToScreenPoint({0, 0}), {600, 300});
}

TEST_F(CameraTest, MainIsTheFirstActiveCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto& off = GameObject::Create("off");
    auto& first = off.AddComponent<Camera>();
    off.SetActive(false);
    auto& second = GameObject::Create("second").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &second);
    // The camera made first wins again once its object is active, so the order does not depend on
    // when an object was switched on.
    off.SetActive(true);
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
}

}  // namespace
}  // namespace bt
