#include "platform/backend/sdl/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/assets/TextTable.h"
#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/text/Utf8.h"
#include "state/DataManager.h"
#include "state/PropTexts.h"
#include "tests/platform/localization/TableKeys.h"

namespace bt {
namespace {

// The real rasterizer on the system's Noto fonts; SDL_ttf needs no window. Skipped where the
// fonts are not installed.
class SdlTextRasterizerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fonts.Get(FontFace::Text, 40) || !fonts.Get(FontFace::Arabic, 40))
            GTEST_SKIP() << "no Noto Sans CJK or Noto Sans Arabic";
    }
    // The columns in which rows [top, bottom) of the block hold ink: {leftmost, rightmost}.
    static std::pair<int, int> InkColumns(const SdlTextRasterizer::Block& block, int top,
                                          int bottom) {
        SDL_Surface* s = block.surface.get();
        std::pair<int, int> ink{s->w, -1};
        for (int y = std::max(0, block.y + top); y < std::min(s->h, block.y + bottom); ++y)
            for (int x = 0; x < s->w; ++x) {
                Uint32 pixel = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
                if ((pixel >> 24) > 128) ink = {std::min(ink.first, x), std::max(ink.second, x)};
            }
        return {ink.first - block.x, ink.second - block.x};
    }
    SdlFontLibrary fonts;
    SdlTextRasterizer rasterizer{fonts};
};

// The three text tables, the ball-kind names and explanations, the language list.
std::vector<std::string> GameTexts() {
    std::vector<std::string> texts;
    for (const char* file : {"texts/en.txt", "texts/zh.txt", "texts/ar.txt"}) {
        const TextTable table(file);
        for (const std::string& key : TableKeys(file)) texts.push_back(*table.Get(key));
    }
    for (int language = 0; language < 3; ++language) {
        const PropTextTable& kinds = *FindPropTexts(language);
        texts.insert(texts.end(), kinds.titles.begin(), kinds.titles.end());
        texts.insert(texts.end(), kinds.explanations.begin(), kinds.explanations.end());
    }
    DataManager data;
    data.Start();
    texts.insert(texts.end(), data.language.begin(), data.language.end());
    return texts;
}

TEST_F(SdlTextRasterizerTest, EveryGameTextIsDrawnInFacesThatHoldItsCharacters) {
    std::vector<std::string> texts = GameTexts();
    ASSERT_GT(texts.size(), 100u);
    for (bool bold : {false, true})
        for (const std::string& text : texts)
            for (const auto& line : rasterizer.Pieces(text, 40, bold, 0))
                for (const auto& piece : line) {
                    TTF_Font* font = rasterizer.Font(piece, 40);
                    ASSERT_TRUE(font);
                    for (size_t at = 0; at < piece.text.size(); at = Utf8::Next(piece.text, at)) {
                        char32_t c = Utf8::Decode(piece.text, at);
                        char code[16];
                        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
                        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
                            << code << " of \"" << text << "\", face "
                            << static_cast<int>(piece.face);
                    }
                }
}

TEST_F(SdlTextRasterizerTest, ArabicLinesAreAsTallAsOtherLinesAndDrawnAsLaidOut) {
    const TextLayout latin = rasterizer.Layout("Level 12\nBall", 40, false, 0);
    for (const char* text : {"المستوى 12\nكرة", "Ball\nكرة", "裂解球\nكرة"}) {
        SCOPED_TRACE(text);
        const TextLayout laid = rasterizer.Layout(text, 40, false, 0);
        EXPECT_EQ(laid.lineHeight, latin.lineHeight);
        EXPECT_EQ(laid.size.y, latin.size.y);
        SdlTextRasterizer::Style style;
        style.pixelSize = 40;
        EXPECT_EQ(rasterizer.Render(text, style).size.y, laid.size.y);
    }
}

TEST_F(SdlTextRasterizerTest, RightToLeftParagraphsStartOnTheRightOnEveryLine) {
    // The wrap leaves "def" alone on the second line of an Arabic paragraph.
    const char* text = "كرة abc def";
    auto wrap = static_cast<int>(rasterizer.Layout("كرة abc", 40, false, 0).size.x) + 4;
    ASSERT_EQ(rasterizer.Layout(text, 40, false, wrap).lines.size(), 2u);
    SdlTextRasterizer::Style style;
    style.pixelSize = 40;
    style.wrapWidth = wrap;
    style.boxWidth = 600;
    SdlTextRasterizer::Block block = rasterizer.Render(text, style);
    ASSERT_TRUE(block.surface);
    int line = static_cast<int>(block.size.y / 2);
    EXPECT_GT(InkColumns(block, line, 2 * line).first, 450);
    EXPECT_GT(InkColumns(block, 0, line).first, 300);
    // The same start alignment puts a Latin paragraph on the left.
    SdlTextRasterizer::Block latin = rasterizer.Render("abc def", style);
    EXPECT_LT(InkColumns(latin, 0, line).second, 150);
}

// Best fit lays a label out at every size down its range, in two faces, with outlines: each
// face stays one open font, whatever sizes it is asked for (an open CJK font holds megabytes).
TEST_F(SdlTextRasterizerTest, EveryFaceStaysOneOpenFontAcrossSizesAndOutlines) {
    SdlTextRasterizer::Style style;
    style.bold = true;
    style.outline = 2;
    style.color = {255, 255, 255, 255};
    style.outlineColor = {0, 0, 0, 255};
    for (int size = 12; size <= 60; ++size) {
        ASSERT_FALSE(rasterizer.Layout("Level 12 关卡 المستوى", size, false, 0).lines.empty());
        style.pixelSize = size;
        ASSERT_TRUE(rasterizer.Render("04:59", style).surface) << size;
    }
    EXPECT_LE(fonts.OpenCount(), 4);
}

// The worker opens the faces every screen needs while the window comes up; the first label
// waits for it and finds them open.
TEST(SdlFontLibraryTest, TheWorkerOpensTheTextFacesBeforeTheFirstLabel) {
    SdlFontLibrary fonts;
    fonts.OpenInBackground();
    if (!fonts.Get(FontFace::Text, 24)) GTEST_SKIP() << "no Noto Sans CJK";
    EXPECT_EQ(fonts.OpenCount(), 2) << "regular and bold, opened by the worker";
}

}  // namespace
}  // namespace bt
