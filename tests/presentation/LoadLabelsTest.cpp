#include "tests/helpers/ScreenWalk.h"

namespace bt {
namespace {

class LoadLabelsTest : public ScreenWalk {};

TEST_F(LoadLabelsTest, TheLoadingScreenFitsItsTextsInEveryLanguageAndShape) {
    for (const Shape& shape : kShapes)
        for (int language = 0; language < 3; ++language) {
            Start(0, language, shape, [] {});
            Check("loading");
        }
}

}  // namespace
}  // namespace bt
