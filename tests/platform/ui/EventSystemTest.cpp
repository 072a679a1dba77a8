#include "platform/ui/EventSystem.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

class EventSystemTest : public UiTestScene {
  protected:
    // A button with an image and a label, clicking into `log` under its name.
    Button& MakeButton(const std::string& name, RectTransform& parent, Vec2 pos, Vec2 size) {
        RectTransform& rt = Box(name, parent, pos, size);
        rt.gameObject().AddComponent<Image>();
        auto& button = rt.gameObject().AddComponent<Button>();
        button.onClick.AddListener([this, name] { log.push_back(name); }, name);
        auto& label = UI::Create("text", rt).gameObject().AddComponent<Text>();
        label.text = name;
        label.gameObject().GetComponent<RectTransform>()->SetAnchorsStretch();
        return button;
    }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TapPressesOnlyTheTopmostButton) {
    // Same spot three times: a lower canvas, then two siblings of a higher canvas.
    Canvas& lower = UI::CreateCanvas("lower", false, -1);
    RectTransform& lowerRect = *lower.gameObject().GetComponent<RectTransform>();
    MakeButton("Below", lowerRect, {0, 0}, {300, 300});
    MakeButton("Back", canvasRect(), {0, 0}, {300, 300});
    MakeButton("Front", canvasRect(), {0, 0}, {200, 200});
    // Created later but sorted lower: the canvas order decides, not creation.
    Canvas& later = UI::CreateCanvas("later", false, -2);
    MakeButton("Later", *later.gameObject().GetComponent<RectTransform>(), {0, 0}, {300, 300});
    Frame();

    Tap({540, 960});        // on Front's label: labels do not catch taps, the button does
    Tap({540 + 130, 960});  // outside Front, inside Back
    Tap({540 + 400, 960});  // empty screen
    EXPECT_EQ(log, (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Back");
}

TEST_F(EventSystemTest, ReleaseAwayFromTheButtonOrOnADisabledOneDoesNotClick) {
    Button& start = MakeButton("StartGame", canvasRect(), {0, 0}, {200, 200});
    MakeButton("Home", canvasRect(), {0, 400}, {200, 200}).interactable = false;
    Frame();

    backend().QueuePointerDown({540, 960});
    Frame();
    backend().QueuePointerUp({540, 960 - 400});  // slid off onto another button
    Frame();
    Tap({540, 960 - 400});  // the disabled one
    EXPECT_TRUE(log.empty());

    start.gameObject().SetActive(false);
    Tap({540, 960});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, PointerOverUiCoversButtonsAndTheWholePressThatStartedOnOne) {
    MakeButton("Right", canvasRect(), {0, 0}, {200, 200});
    Frame();
    struct Step {
        const char* what;
        void (HeadlessBackend::*queue)(Vec2);
        Vec2 at;
        bool overUi;
    };
    const Step steps[] = {
        {"hover over the button", &HeadlessBackend::QueuePointerMove, {540, 960}, true},
        {"hover over empty screen", &HeadlessBackend::QueuePointerMove, {100, 100}, false},
        {"down on empty screen", &HeadlessBackend::QueuePointerDown, {100, 100}, false},
        {"dragged onto the button", &HeadlessBackend::QueuePointerMove, {540, 960}, false},
        {"released there", &HeadlessBackend::QueuePointerUp, {540, 960}, false},
        {"down on the button", &HeadlessBackend::QueuePointerDown, {540, 960}, true},
        {"dragged off it", &HeadlessBackend::QueuePointerMove, {100, 100}, true},
        {"released off it", &HeadlessBackend::QueuePointerUp, {100, 100}, true},
    };
    for (const Step& s : steps) {
        (backend().*s.queue)(s.at);
        Frame();
        EXPECT_EQ(events->IsPointerOverUI(), s.overUi) << s.what;
    }
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace bt
