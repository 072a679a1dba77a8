#include "app/levelcheck/LevelRun.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

#include "app/GameApp.h"
#include "app/Services.h"
#include "level/Ball.h"
#include "level/BallBounce.h"
#include "level/BuiltInPlayer.h"
#include "level/ColliderSize.h"
#include "level/LevelState.h"
#include "level/PlankMove.h"
#include "level/UIManager.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/SceneIndex.h"
#include "state/PrefKeys.h"

namespace bt {

namespace {

constexpr float kFrame = 1.0f / 60;
// Seconds of game time before giving up on a run that has not ended: the level's 300 s and its
// bonus, with room for the opening panels.
constexpr double kGiveUpAfter = 400;
constexpr double kEarlyLoss = 2;  // seconds after the first launch
// How far a ball's centre may stand beyond a wall's inner face before it counts as outside, and
// how long it may stay in the lose area, still in play, before its trigger has missed it.
constexpr float kWallTolerance = 0.1f;
constexpr double kLoseGrace = 0.1;
// A ball that goes while its centre is this close above the lose area has fallen out.
constexpr float kFellFrom = 0.5f;
// The upgrades that buy about a minute of time bonus; the town stores both.
constexpr int kUpgradesForBonus = 5;

// The arena's inner rectangle in world units, from the walls as they stand.
struct Arena {
    float left = 0;
    float right = 0;
    float top = 0;
    float loseTop = 0;
    float loseBottom = 0;
};

std::optional<Arena> MeasureArena() {
    auto sizers = FindObjectsOfType<ColliderSize>();
    if (sizers.empty() || sizers.front()->rt == Vec2{}) return std::nullopt;
    const ColliderSize& walls = *sizers.front();
    if (!walls.one || !walls.two || !walls.three || !walls.four) return std::nullopt;
    Vec2 at = walls.transform().position().xy();
    Vec2 scale = walls.transform().lossyScale();
    auto centre = [&](const BoxCollider2D& box) {
        return Vec2{at.x + box.offset().x * scale.x, at.y + box.offset().y * scale.y};
    };
    auto half = [&](const BoxCollider2D& box) {
        return Vec2{box.size().x * scale.x / 2, box.size().y * scale.y / 2};
    };
    return Arena{
        centre(*walls.three).x + half(*walls.three).x, centre(*walls.two).x - half(*walls.two).x,
        centre(*walls.one).y - half(*walls.one).y, centre(*walls.four).y + half(*walls.four).y,
        centre(*walls.four).y - half(*walls.four).y};
}

struct Tracked {
    Vec2 position;
    Vec2 velocity;
    double born = 0;
    Vec2 bornAt;
    Vec2 bornVelocity;
    double inLoseArea = -1;  // since when its centre is in the lose area; -1 while it is not
    bool outside = false;
};

uint64_t Key(const Object& o) {
    Handle h = o.handle();
    return (static_cast<uint64_t>(h.generation) << 32) | h.index;
}

std::string KindName(const GameObject& ball) {
    if (!ball.GetComponent<Ball>()) return "destroy";
    std::optional<Prop_Type> kind = Ball::KindOf(ball);
    return kind ? std::to_string(static_cast<int>(*kind)) : "normal";
}

// Watches the balls frame by frame.
class Watch {
  public:
    explicit Watch(RunResult& result) : result_(result) {}

    void Frame() {
        if (!arena_) arena_ = MeasureArena();
        const PlankMove* paddle = PlankMove::Instance;
        if (paddle && paddle->isPlaying && launched_ < 0) launched_ = Time::time;
        std::unordered_map<uint64_t, Tracked> now;
        for (BallBounce* ball : FindObjectsOfType<BallBounce>()) {
            GameObject& o = ball->gameObject();
            auto* body = o.GetComponent<Rigidbody2D>();
            Vec2 p = o.transform().position().xy();
            Vec2 v = body ? body->velocity() : Vec2{};
            auto seen = balls_.find(Key(o));
            Tracked t = seen != balls_.end() ? seen->second : Tracked{{}, {}, Time::time, p, v};
            t.position = p;
            t.velocity = v;
            bool inLoseArea = arena_ && p.y < arena_->loseTop;
            if (!inLoseArea) t.inLoseArea = -1;
            if (inLoseArea && t.inLoseArea < 0) t.inLoseArea = Time::time;
            if (!t.outside && Outside(t)) {
                t.outside = true;
                result_.escapes.push_back({launched_ < 0 ? 0 : Time::time - launched_, p, v,
                                           KindName(o), Time::time - t.born, t.bornAt,
                                           t.bornVelocity,
                                           paddle ? paddle->transform().position().x : 0});
            }
            now.emplace(Key(o), t);
        }
        for (const auto& [key, t] : balls_)
            if (!now.contains(key) && arena_ && t.position.y < arena_->loseTop + kFellFrom) {
                ++result_.ballsLost;
                if (launched_ >= 0 && Time::time - launched_ <= kEarlyLoss)
                    result_.earlyLoss = true;
            }
        balls_ = std::move(now);
    }

  private:
    [[nodiscard]] bool Outside(const Tracked& t) const {
        if (!arena_) return false;
        Vec2 p = t.position;
        return p.x < arena_->left - kWallTolerance || p.x > arena_->right + kWallTolerance ||
               p.y > arena_->top + kWallTolerance || p.y < arena_->loseBottom ||
               (t.inLoseArea >= 0 && Time::time - t.inLoseArea > kLoseGrace);
    }

    RunResult& result_;
    std::optional<Arena> arena_;
    std::unordered_map<uint64_t, Tracked> balls_;
    double launched_ = -1;
};

}  // namespace

RunResult Play(const LevelRun& run) {
    auto store = PrefStore::InMemory();
    FakeClock clock;
    const Services services(*store, clock);
    PlayerPrefs::SetInt(keys::Level, run.level);
    if (run.bonus > 0) {
        PlayerPrefs::SetInt("GameTime", run.bonus);
        PlayerPrefs::SetInt("Count", kUpgradesForBonus);
    }
    RunResult result;
    GameApp app(std::make_unique<HeadlessBackend>(), run.seed);
    app.Start(SceneIndex::kGame);
    CreatePlayer(run.player, run.seed);
    Watch watch(result);
    double started = -1;
    const double giveUp = Time::time + kGiveUpAfter + run.bonus;
    while (Time::time < giveUp) {
        app.engine().Frame(kFrame);
        watch.Frame();
        const UIManager* ui = UIManager::Instance;
        const LevelState* state = LevelState::Instance;
        if (!ui || !state) continue;
        if (state->gameStart() && started < 0) started = Time::time;
        if (state->gameOver()) {
            result.won = state->phase() == LevelState::Phase::Won;
            result.timedOut = !result.won && ui->timer <= 0;
            result.stars = result.won ? ui->starNum : 0;
            result.seconds = Time::time - (started < 0 ? Time::time : started);
            break;
        }
    }
    return result;
}

}  // namespace bt
