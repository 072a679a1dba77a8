#include "platform/ui/ScrollingText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

class ScrollingTextTest : public UiTestScene {
  protected:
    ScrollingTextTest() {
        RectTransform& viewRect = Box("view", canvasRect(), {0, 0}, {400, 200});
        view = &viewRect.gameObject().AddComponent<ScrollRect>();
        label = &ScrollingText::Create("text", *view, 40);
        rect = label->gameObject().GetComponent<RectTransform>();
    }
    ScrollRect* view = nullptr;
    Text* label = nullptr;
    RectTransform* rect = nullptr;
};

// A text too long for the view keeps its size and makes the content as tall as its lines, so it
// scrolls; a short one fills the view; each new text starts at its top.
TEST_F(ScrollingTextTest, TheContentGrowsToTheTextAtItsOwnSize) {
    label->text = "short";
    Frame();
    EXPECT_FLOAT_EQ(rect->rect().height, 200);
    EXPECT_EQ(label->ResolvedFontSize(backend().renderer()), 40);

    // The headless device: 22 px a character, 48 px a line at 40; 18 characters a 400 px line.
    label->text = std::string(10 * 18, 'x');
    for (size_t at = 17; at < label->text.size(); at += 18) label->text[at] = ' ';
    Frame();
    EXPECT_EQ(label->ResolvedFontSize(backend().renderer()), 40);
    EXPECT_GE(rect->rect().height, 10 * 48.0f);
    view->SetNormalizedPosition({0, 0});
    label->text += " more";
    Frame();
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, 1);
}

// On a window a quarter of the reference's size, 40 canvas units would be 10 px: the text grows
// to stay 14 px tall.
TEST_F(ScrollingTextTest, ASmallWindowDrawsTheTextNoSmallerThanReadable) {
    label->text = "words to read";
    backend().SetScreenSize({270, 480});
    Frame();
    EXPECT_EQ(label->fontSize, 56);
    backend().SetScreenSize({1080, 1920});
    Frame();
    EXPECT_EQ(label->fontSize, 40);
}

}  // namespace
}  // namespace bt
