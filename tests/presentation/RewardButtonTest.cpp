/*
 * Opens a level in each language and compares, for each reward button, the rectangle of its marker
 * with that of its caption. Both are laid out in the button's own space, so they can be compared
 * while the panel around them is still closed.
 */
#include <gtest/gtest.h>

#include "level/GameBtnManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

class RewardButtonTest : public LevelFixture {};

// The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning 0
// to 10 and one spanning 10 to 20 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// A child's rect in the button's own space: the panels wait at scale 0 until they open.
Rect InButton(const GameObject& child, const RectTransform& button) {
    RectTransform::Layout frame{{}, button.rect()};
    return child.GetComponent<RectTransform>()->LayoutIn(frame).CanvasBounds();
}

TEST_F(RewardButtonTest, TheNotReadyMarkerNeverCoversTheCaptionInAnyLanguage) {
    for (int language : {0, 1, 2}) {  // Chinese, English, Arabic
        SCOPED_TRACE(language);
        // The old app goes first so that StartLevel builds the scene with the language saved
        // below.
        app.reset();
        PlayerPrefs::SetInt("CurrentLanguage", language);
        PlayerPrefs::SetInt("Level", 2);
        StartLevel();  // no ad has loaded yet: every marker shows
        // An empty list would let the loop pass without checking a button.
        ASSERT_FALSE(GameBtnManager::Instance->btn.empty());
        for (Button* button : GameBtnManager::Instance->btn) {
            GameObject& o = button->gameObject();
            SCOPED_TRACE(o.name);
            const RectTransform& face = *o.GetComponent<RectTransform>();
            // The marker is found by position: it must stay the button's last child.
            GameObject& marker = o.child(o.childCount() - 1);
            ASSERT_TRUE(marker.activeSelf());
            GameObject* caption = o.FindDescendant("caption");
            ASSERT_NE(caption, nullptr);
            Rect markerRect = InButton(marker, face);
            EXPECT_GT(markerRect.width, 0);
            EXPECT_FALSE(Overlap(markerRect, InButton(*caption, face)));
        }
    }
}

}  // namespace
}  // namespace bt
