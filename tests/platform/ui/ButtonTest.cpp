/*
 * Presses buttons directly, without pointer input, to pin down what a press does to the selection
 * and in which order listeners run, even when a listener changes the list.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Image.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

using ButtonTest = UiTestScene;

TEST_F(ButtonTest, PressSelectsBeforeListenersRunAndDoesNothingWhenNotInteractable) {
    auto& other = Box("Home", canvasRect(), {0, 0}, {100, 100}).gameObject();
    // Something else is selected first, so that a refused press can be seen to leave the selection
    // alone.
    events->SetSelectedGameObject(&other);
    auto& button =
        Box("Music", canvasRect(), {0, 0}, {100, 100}).gameObject().AddComponent<Button>();
    GameObject* selectedInHandler = nullptr;
    int clicks = 0;
    button.onClick.AddListener(
        [&] {
            ++clicks;
            selectedInHandler = events->currentSelectedGameObject();
        },
        "Music");

    button.interactable = false;
    button.Press();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events->currentSelectedGameObject(), &other);

    button.interactable = true;
    button.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selectedInHandler, &button.gameObject());
    EXPECT_EQ(button.onClick.handlerName(), "Music");
}

TEST_F(ButtonTest, ListenerThatRebindsTheButtonStillFinishesThePress) {
    auto& button = UI::Create("Again", canvasRect()).gameObject().AddComponent<Button>();
    std::vector<int> ran;
    button.onClick.AddListener([&] {
        ran.push_back(1);
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([&] { ran.push_back(3); });
    });
    button.onClick.AddListener([&] { ran.push_back(2); });
    button.Press();
    // The first handler clears the list while it is being run, yet 2 still follows, and the newly
    // added 3 waits for the next press.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    button.Press();
    // The second press finds only the listener added during the first.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace bt
