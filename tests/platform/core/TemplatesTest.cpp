/*
 * Exercises a static registry that pairs a name with a recipe for setting up an object. Each
 * recipe writes its own tag on the root it is given, so the tag of an instantiated object shows
 * which recipe ran. The registry outlives a single test, which is why the fixture clears it on
 * both sides.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"

namespace bt {
namespace {

class TemplatesTest : public ::testing::Test {
  protected:
    TemplatesTest() {
        Templates::Clear();
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
    }
    ~TemplatesTest() override { Templates::Clear(); }
    Engine engine{std::make_unique<HeadlessBackend>()};
};

// Captured by value, because the recipe is stored and runs after this parameter is gone.
auto Tagged(std::string tag) {
    return [tag](GameObject& root) { root.tag = tag; };
}

// A scene built again registers its templates again: the first recipe must stay, while a plain
// registration replaces it.
TEST_F(TemplatesTest, RegisterOnceKeepsTheFirstRecipeAndRegisterReplacesIt) {
    Templates::RegisterOnce("t", Tagged("first"));
    Templates::RegisterOnce("t", Tagged("second"));
    EXPECT_EQ(Templates::Instantiate("t").tag, "first");
    Templates::Register("t", Tagged("third"));
    EXPECT_EQ(Templates::Instantiate("t").tag, "third");
    EXPECT_THROW(Templates::Instantiate("unknown"), std::out_of_range);
}

}  // namespace
}  // namespace bt
