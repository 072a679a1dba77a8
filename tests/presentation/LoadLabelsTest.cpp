/*
 * Starts the loading scene afresh for each pairing of screen shape and language, then runs the
 * shared screen check on its texts.
 */
#include "presentation/SceneIndex.h"
#include "tests/helpers/ScreenWalk.h"

namespace bt {
namespace {

class LoadLabelsTest : public ScreenWalk {};

TEST_F(LoadLabelsTest, TheLoadingScreenFitsItsTextsInEveryLanguageAndShape) {
    for (const Shape& shape : kShapes)
        for (int language = 0; language < 3; ++language) {
            Start(SceneIndex::kLoad, language, shape, [] {});
            Check("loading");
        }
}

}  // namespace
}  // namespace bt
