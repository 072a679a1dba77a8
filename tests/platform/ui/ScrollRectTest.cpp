#include "platform/ui/ScrollRect.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

// A 400 x 400 vertical list in the middle of the screen; its 1200 tall content starts with its
// top at the viewport's top and a button "1" in the middle of the screen.
class ScrollRectTest : public UiTestScene {
  protected:
    ScrollRectTest() {
        RectTransform& view = Box("plateScroll", canvasRect(), {0, 0}, {400, 400});
        view.gameObject().AddComponent<Image>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        content = &UI::Create("plateContent", view);
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->pivot = {0.5f, 1};
        content->sizeDelta = {400, 1200};
        scroll->content = content;
        RectTransform& entry = Box("1", *content, {0, 400}, {200, 100});
        entry.gameObject().AddComponent<Image>();
        button = &entry.gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        Frame();
    }
    float contentY() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, ContentIsClampedToTheViewportAndNormalizedPositionMapsItsRange) {
    struct Case {
        float setY;
        float wantY;
        float wantNormalizedY;  // 1: top shown, 0: bottom shown
    };
    for (Case c : {Case{-300, 0, 1}, Case{400, 400, 0.5f}, Case{5000, 800, 0}}) {
        content->SetAnchoredPosition({0, c.setY});
        Frame();
        EXPECT_FLOAT_EQ(contentY(), c.wantY) << c.setY;
        EXPECT_NEAR(scroll->normalizedPosition().y, c.wantNormalizedY, 1e-5f) << c.setY;
    }
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_FLOAT_EQ(contentY(), 600);
}

TEST_F(ScrollRectTest, DragPastTheThresholdScrollsGlidesAndDoesNotClickTheButtonUnderIt) {
    backend().QueuePointerDown({540, 960});
    Frame();
    backend().QueuePointerMove({560, 900});  // sideways too: a vertical list ignores it
    Frame();
    backend().QueuePointerMove({560, 860});
    Frame();
    EXPECT_FLOAT_EQ(contentY(), 100);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    backend().QueuePointerUp({560, 860});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(contentY(), 100);  // still gliding after the finger left

    for (int i = 0; i < 600 && scroll->velocity().y != 0; ++i) Frame();
    EXPECT_EQ(scroll->velocity().y, 0);
    float rest = contentY();
    Frame();
    EXPECT_FLOAT_EQ(contentY(), rest);

    // Back to the top, where the entry is in view: a finger that wobbles less than the
    // threshold still taps it.
    scroll->SetNormalizedPosition({0, 1});
    Vec2 at = button->gameObject().GetComponent<RectTransform>()->ScreenCenter();
    backend().QueuePointerDown(at);
    Frame();
    backend().QueuePointerMove({at.x + 4, at.y + 5});
    Frame();
    backend().QueuePointerUp({at.x + 4, at.y + 5});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(contentY(), 0);
}

TEST_F(ScrollRectTest, EntriesScrolledOutOfTheViewportCannotBeTappedAndTheWheelScrolls) {
    content->SetAnchoredPosition({0, 800});
    Frame();
    Vec2 at = button->gameObject().GetComponent<RectTransform>()->ScreenCenter();
    ASSERT_LT(at.y, 760);  // above the viewport on screen
    Tap(at);
    EXPECT_EQ(clicks, 0);

    // The headless backend has no wheel: set this frame's input and route it by hand.
    Input::PointerMove({540, 960});
    Input::state().wheel = 2;  // two notches up, towards the top
    events->Update();
    EXPECT_FLOAT_EQ(contentY(), 800 - 2 * scroll->scrollSensitivity);
}

TEST_F(ScrollRectTest, AGestureTakenOverByALayerAboveLetsTheListGoAndTapsNothing) {
    backend().QueuePointerDown({540, 960});
    Frame();
    backend().QueuePointerMove({540, 860});
    Frame();
    ASSERT_TRUE(scroll->dragging());
    Input::ClaimPointer();  // an ad comes up over the list mid-drag
    backend().QueuePointerMove({540, 560});
    Frame();
    EXPECT_FALSE(scroll->dragging());
    EXPECT_LT(contentY(), 200);  // the finger's last 300 never reached it
    backend().QueuePointerUp({540, 560});
    Frame();

    scroll->SetNormalizedPosition({0, 1});
    Vec2 at = button->gameObject().GetComponent<RectTransform>()->ScreenCenter();
    backend().QueuePointerDown(at);
    Frame();
    Input::ClaimPointer();
    backend().QueuePointerUp(at);
    Frame();
    EXPECT_EQ(clicks, 0);
    // The claim ended with its gesture: the next tap is the list's again.
    Tap(at);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace bt
