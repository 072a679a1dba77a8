#include "platform/backend/sdl/SdlRenderThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "platform/backend/headless/HeadlessRenderDevice.h"
#include "platform/backend/sdl/SdlThreadedDevice.h"

namespace bt {
namespace {

using namespace std::chrono_literals;

TEST(SdlRenderThreadTest, RunsEveryJobOnOneThreadOfItsOwnAndHandsBackWhatTheyThrew) {
    SdlRenderThread thread;
    std::thread::id called;
    std::thread::id posted;
    thread.Call([&] { called = std::this_thread::get_id(); });
    thread.Post([&] { posted = std::this_thread::get_id(); });
    thread.Wait();
    EXPECT_NE(called, std::this_thread::get_id());
    EXPECT_EQ(called, posted);
    EXPECT_THROW(thread.Call([] { throw std::runtime_error("no renderer"); }), std::runtime_error);
    // What a posted job threw comes out of the next wait, once.
    thread.Post([] { throw std::runtime_error("lost frame"); });
    EXPECT_THROW(thread.Wait(), std::runtime_error);
    EXPECT_NO_THROW(thread.Wait());
}

TEST(SdlRenderThreadTest, StopsOnlyOnceThePostedJobIsDone) {
    bool done = false;
    {
        SdlRenderThread thread;
        thread.Post([&] {
            std::this_thread::sleep_for(20ms);
            done = true;
        });
    }
    EXPECT_TRUE(done);
}

// Notes which thread each call ran on; a frame is shown once the test lets it, or after a while.
struct ThreadNotingDevice : HeadlessRenderDevice {
    ThreadNotingDevice() : HeadlessRenderDevice({540, 960}) {}
    void EndFrame() override {
        release.wait_for(5s);
        shownOn = std::this_thread::get_id();
        ++shown;
    }
    TextLayout LayoutText(std::string_view text, int pixelSize, bool bold,
                          float maxWidth) override {
        laidOutOn = std::this_thread::get_id();
        shownBeforeLayout = shown;
        return HeadlessRenderDevice::LayoutText(text, pixelSize, bold, maxWidth);
    }
    void SceneChanged() override { changedOn = std::this_thread::get_id(); }
    std::shared_future<void> release;
    std::thread::id shownOn;
    std::thread::id laidOutOn;
    std::thread::id changedOn;
    int shown = 0;
    int shownBeforeLayout = -1;
};

TEST(SdlThreadedDeviceTest, AFrameIsShownOnTheRenderThreadAndTheNextCallWaitsForIt) {
    ThreadNotingDevice device;
    std::promise<void> release;
    device.release = release.get_future().share();
    SdlRenderThread thread;
    SdlFramePacer pacer;
    SdlThreadedDevice threaded(device, thread, pacer, [](double) {});
    threaded.BeginFrame({});
    // Returns while the frame is still held back.
    threaded.EndFrame();
    release.set_value();
    (void)threaded.LayoutText("04:59", 16, false, 0);
    EXPECT_EQ(device.shownBeforeLayout, 1);
    EXPECT_EQ(device.laidOutOn, std::this_thread::get_id());
    EXPECT_NE(device.shownOn, std::this_thread::get_id());
    // Letting go of a scene's textures is the render thread's work too.
    threaded.SceneChanged();
    thread.Wait();
    EXPECT_EQ(device.changedOn, device.shownOn);
}

}  // namespace
}  // namespace bt
