#include "platform/ui/ShrinkText.h"

#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

// The headless device lays out 0.55 * size per character and 1.2 * size per line; the screen is
// the reference canvas, so canvas units are pixels.
class ShrinkTextTest : public UiTestScene {
  protected:
    ShrinkText& Label(const std::string& text, Vec2 box, int minSize, int maxSize) {
        auto& label =
            Box("label", canvasRect(), {0, 0}, box).gameObject().AddComponent<ShrinkText>();
        label.text = text;
        label.bestFit = true;
        label.minSize = minSize;
        label.maxSize = maxSize;
        return label;
    }
    // What a draw of the canvas puts on screen: the one label's text and pixel size.
    RecordingDevice::Label Drawn() {
        RecordingDevice device({1080, 1920});
        canvas->Draw(device);
        EXPECT_EQ(device.labels.size(), 1u);
        return device.labels.empty() ? RecordingDevice::Label{} : device.labels[0];
    }
    RenderDevice& device() { return engine.backend().renderer(); }
};

TEST_F(ShrinkTextTest, TakesTheLargestSizeAtWhichEveryCharacterShowsElseTheLinesThatFit) {
    struct Case {
        const char* what;
        const char* text;
        Vec2 box;
        bool bestFit;
        int size;
        int lines;
        const char* drawn;
    };
    const Case cases[] = {
        // At 34 the ten letters are 187 wide and wrap onto a second line the box cannot hold.
        {"fits at 33, not at 34", "ABCDEFGHIJ", {185, 50}, true, 33, 1, "ABCDEFGHIJ"},
        {"a roomy box takes the maximum", "ABC", {1000, 1000}, true, 40, 1, "ABC"},
        {"every line break is a line",
         "one\r\ntwo\nthree",
         {200, 100},
         true,
         27,
         3,
         "one\r\ntwo\nthree"},
        {"fits nowhere: the minimum, the lines that fit",
         "one\ntwo\nthree",
         {200, 50},
         true,
         20,
         2,
         "one\ntwo"},
        {"fits nowhere, wrapped Chinese",
         "每次被玩家木板反弹都会分裂",
         {110, 30},
         true,
         20,
         1,
         "每次被玩家木板反弹都"},
        {"best fit off: its own size, the lines that fit",
         "one\ntwo",
         {200, 40},
         false,
         30,
         1,
         "one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShrinkText& label = Label(c.text, c.box, 20, 40);
        label.bestFit = c.bestFit;
        label.fontSize = 30;
        EXPECT_EQ(label.ResolvedFontSize(device()), c.size);
        EXPECT_EQ(label.VisibleLines, c.lines);
        RecordingDevice::Label drawn = Drawn();
        EXPECT_EQ(drawn.text, c.drawn);
        EXPECT_EQ(drawn.pixelSize, c.size);
        GameObject::Destroy(label.gameObject());
        Frame();
    }
}

TEST_F(ShrinkTextTest, AnUpsideDownRangeKeepsThePreviousLayout) {
    ShrinkText& label = Label("one\ntwo\nthree", {200, 50}, 20, 40);
    ASSERT_EQ(label.ResolvedFontSize(device()), 20);
    label.text = "x";
    label.maxSize = 10;
    EXPECT_EQ(label.ResolvedFontSize(device()), 20);
    EXPECT_EQ(label.VisibleLines, 2);
    EXPECT_EQ(Drawn().text, "one\ntwo");

    label.maxSize = 40;  // a usable range again: the new text is laid out
    EXPECT_EQ(label.ResolvedFontSize(device()), 40);
    EXPECT_EQ(label.VisibleLines, 1);
    EXPECT_EQ(Drawn().text, "x");
}

}  // namespace
}  // namespace bt
