// The physics step of a level: 60 static bricks, four walls and 1, 10 or 50 bullet balls
// bouncing without loss, once through the game's components and once on a bare Box2D world with
// the same bodies. Each iteration is one 0.02 s step; compare the medians of the two at equal
// ball counts. The game's figure is Step plus DispatchEvents: the whole physics share of a fixed
// step (transform sync both ways, contact buffering, delivery to every component), nothing else.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using namespace bt;

// The level's arena, 5.6 x 10 world units, with its walls just outside it.
constexpr float kHalfWidth = 2.8f;
constexpr float kHalfHeight = 5;
constexpr float kWall = 0.2f;
constexpr int kColumns = 10;
constexpr int kRows = 6;
constexpr Vec2 kBrick{0.5f, 0.3f};
constexpr float kBallRadius = 0.12f;
constexpr float kBallSpeed = 8;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 50;

struct Rect {
    Vec2 center;
    Vec2 size;
};

Rect WallAt(int i) {
    const Rect walls[] = {
        {{0, kHalfHeight + kWall / 2}, {2 * kHalfWidth + 2 * kWall, kWall}},
        {{0, -kHalfHeight - kWall / 2}, {2 * kHalfWidth + 2 * kWall, kWall}},
        {{-kHalfWidth - kWall / 2, 0}, {kWall, 2 * kHalfHeight}},
        {{kHalfWidth + kWall / 2, 0}, {kWall, 2 * kHalfHeight}},
    };
    return walls[i];
}

Vec2 BrickAt(int column, int row) {
    return {-kHalfWidth + 0.28f + 0.56f * static_cast<float>(column),
            1.0f + 0.45f * static_cast<float>(row)};
}

Vec2 BallStart(int i) {
    return {-2.25f + 0.5f * static_cast<float>(i % 10), -4.4f + 0.5f * static_cast<float>(i / 10)};
}

// Spread by the golden angle: fixed, yet no two balls alike.
Vec2 BallVelocity(int i) {
    float angle = 0.3f + 2.39996323f * static_cast<float>(i);
    return {kBallSpeed * std::cos(angle), kBallSpeed * std::sin(angle)};
}

void RawBox(b2World& world, Rect r) {
    b2BodyDef def;
    def.position.Set(r.center.x, r.center.y);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(r.size.x / 2, r.size.y / 2);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1;
    fixture.friction = 0.4f;
    body->CreateFixture(&fixture);
}

void BM_RawBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    for (int i = 0; i < 4; ++i) RawBox(world, WallAt(i));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) RawBox(world, {BrickAt(c, r), kBrick});
    for (int i = 0; i < state.range(0); ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.position.Set(BallStart(i).x, BallStart(i).y);
        def.linearVelocity.Set(BallVelocity(i).x, BallVelocity(i).y);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = kBallRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.friction = 0;
        fixture.restitution = 1;
        body->CreateFixture(&fixture);
    }
    for (int i = 0; i < kWarmUpSteps; ++i) world.Step(kStep, 8, 3);
    for (auto _ : state) world.Step(kStep, 8, 3);
}

GameObject& AdapterBox(const char* name, Rect r, GameObject& parent) {
    auto& o = GameObject::Create(name, &parent);
    o.transform().SetLocalPosition({r.center.x, r.center.y, 0});
    o.AddComponent<BoxCollider2D>().SetSize(r.size);
    return o;
}

void BM_AdapterStep(benchmark::State& state) {
    Engine engine{std::make_unique<HeadlessBackend>()};
    engine.scenes().Register(0, "Game", [](Scene&) {});
    engine.scenes().LoadScene(0);
    engine.scenes().ApplyPendingLoad();
    // Laid out as the level is: walls under the arena, bricks under the field.
    auto& arena = GameObject::Create("arena");
    for (int i = 0; i < 4; ++i) AdapterBox("wall", WallAt(i), arena);
    auto& field = GameObject::Create("field");
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) AdapterBox("brick", {BrickAt(c, r), kBrick}, field);
    for (int i = 0; i < state.range(0); ++i) {
        auto& ball = GameObject::Create("ball");
        ball.transform().SetLocalPosition({BallStart(i).x, BallStart(i).y, 0});
        auto& rb = ball.AddComponent<Rigidbody2D>();
        rb.isBullet = true;
        rb.SetVelocity(BallVelocity(i));
        auto& circle = ball.AddComponent<CircleCollider2D>();
        circle.SetRadius(kBallRadius);
        circle.SetFriction(0);
        circle.SetRestitution(1);
    }
    engine.Frame(0.001f);  // wakes the components; too short for a physics step
    PhysicsWorld& physics = engine.part<PhysicsWorld>();
    for (int i = 0; i < kWarmUpSteps; ++i) {
        physics.Step(kStep);
        physics.DispatchEvents();
    }
    for (auto _ : state) {
        physics.Step(kStep);
        physics.DispatchEvents();
    }
}

void BallCounts(benchmark::internal::Benchmark* b) {
    b->ArgName("balls")->Arg(1)->Arg(10)->Arg(50);
    b->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RawBox2DStep)->Apply(BallCounts);
BENCHMARK(BM_AdapterStep)->Apply(BallCounts);

}  // namespace

BENCHMARK_MAIN();
