#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/driver/SceneDump.h"
#include "level/GameBtnManager.h"
#include "level/PlankMove.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

class SceneDumpTest : public LevelFixture {};

// A script tells where each ball is and where it goes from the dump alone, the one still on the
// paddle and the one in flight alike.
TEST_F(SceneDumpTest, ListsEveryLiveBallWithItsPositionAndVelocity) {
    PlayerPrefs::SetInt("Level", 2);
    StartLevel();
    GameBtnManager::Instance->EasyClose();
    Frames(40);
    auto waiting = nlohmann::json::parse(SceneDump(app->engine().scenes(), *store))["balls"];
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0]["vx"], 0.0);
    EXPECT_EQ(waiting[0]["vy"], 0.0);

    PlankMove::Instance->ShootBall();
    Frames(10);
    GameObject& ball = *PlankMove::Instance->currentBall;
    auto flying = nlohmann::json::parse(SceneDump(app->engine().scenes(), *store))["balls"];
    ASSERT_EQ(flying.size(), 1u);
    const auto& b = flying[0];
    EXPECT_FLOAT_EQ(b["x"].get<float>(), ball.transform().position().x);
    EXPECT_FLOAT_EQ(b["y"].get<float>(), ball.transform().position().y);
    Vec2 v = ball.GetComponent<Rigidbody2D>()->velocity();
    EXPECT_FLOAT_EQ(b["vx"].get<float>(), v.x);
    EXPECT_FLOAT_EQ(b["vy"].get<float>(), v.y);
    EXPECT_NEAR(std::hypot(b["vx"].get<float>(), b["vy"].get<float>()), 10, 0.01);
    EXPECT_GT(b["y"].get<float>(), waiting[0]["y"].get<float>());
}

}  // namespace
}  // namespace bt
