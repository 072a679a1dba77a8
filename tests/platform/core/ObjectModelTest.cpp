/*
 * Checks the life of objects and components as seen from outside: waking, starting, updating,
 * hiding, moving and destruction, along with game time, routines, scene loads and transforms. Each
 * test builds a small tree in an empty scene, drives it with Engine::Frame and reads counters or a
 * log filled by probe components. Much of what is tested is timing: some changes act at once,
 * while others wait for the next frame or for the end of the current one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace bt {
namespace {

// Records the order in which the engine calls a component's hooks.
struct Probe : Component {
    explicit Probe(std::vector<std::string>* into) : log(into) {}
    // Not owned; it must outlive the component, whose OnDestroy still writes to it.
    std::vector<std::string>* log;
    void Awake() override { log->push_back(gameObject().name + ".Awake"); }
    void Start() override { log->push_back(gameObject().name + ".Start"); }
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
    void OnDestroy() override { log->push_back(gameObject().name + ".OnDestroy"); }
    int fixedSteps = 0;
    int updates = 0;
};

class ObjectModelTest : public ::testing::Test {
  protected:
    ObjectModelTest() {
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        // Without this the load would stay pending until the first Frame and replace the objects a
        // test had made by then.
        engine.scenes().ApplyPendingLoad();
    }
    std::vector<std::string> log;  // before the engine: components log into it as they go
    Engine engine{std::make_unique<HeadlessBackend>()};
};

TEST_F(ObjectModelTest, AwakeAndStartRunBeforeFirstUpdateAndInactiveObjectsWait) {
    auto& a = GameObject::Create("a");
    auto& probeA = a.AddComponent<Probe>(&log);
    auto& hidden = GameObject::Create("hidden");
    // Hidden before the component is added, so the first frame finds the probe on an inactive
    // object and calls neither Awake nor Start.
    hidden.SetActive(false);
    hidden.AddComponent<Probe>(&log);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.Start"}));
    EXPECT_EQ(probeA.updates, 1);
    hidden.SetActive(true);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(log.back(), "hidden.Start");

    // One waiting under a hidden parent starts once moved under a shown one, however many quiet
    // frames it waited through.
    hidden.SetActive(false);
    // Active itself, but under a hidden parent, which is enough to hold back its Awake and Start.
    auto& moved = GameObject::Create("moved", &hidden);
    moved.AddComponent<Probe>(&log);
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(log.back(), "hidden.Start");
    moved.SetParent(&a);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(log.back(), "moved.Start");
}

// Hides or moves another object from its Update, as a button closing a panel does.
struct Hider : Component {
    std::function<void()> act;
    void Update() override { act(); }
};

TEST_F(ObjectModelTest, AnObjectHiddenOrMovedUnderAHiddenParentByAnEarlierHookMissesTheRest) {
    auto& hiddenParent = GameObject::Create("hiddenParent");
    hiddenParent.SetActive(false);
    // Created before `target`, so its Update runs first in the frame and can still take the target
    // out of it.
    auto& hider = GameObject::Create("hider").AddComponent<Hider>();
    auto& target = GameObject::Create("target");
    auto& probe = target.AddComponent<Probe>(&log);
    // Calling an empty std::function throws, so a harmless action has to be in place before the
    // first frame.
    hider.act = [] {};
    engine.Frame(1.0f / 60);
    ASSERT_EQ(probe.updates, 1);

    hider.act = [&] { target.SetActive(false); };
    engine.Frame(1.0f / 60);
    EXPECT_EQ(probe.updates, 1);

    // Shown again first, so that in the next frame only the move under the hidden parent can keep
    // the Update away.
    target.SetActive(true);
    hider.act = [&] { target.SetParent(&hiddenParent); };
    engine.Frame(1.0f / 60);
    EXPECT_EQ(probe.updates, 1);
}

// Logs OnEnable beside Start, for the showing and hiding of a panel's entries.
struct EnableProbe : Component {
    explicit EnableProbe(std::vector<std::string>* into) : log(into) {}
    std::vector<std::string>* log;
    void OnEnable() override { log->push_back(gameObject().name + ".OnEnable"); }
    void Start() override { log->push_back(gameObject().name + ".Start"); }
};

TEST_F(ObjectModelTest, OnEnableRunsBeforeTheFirstStartAndAtOnceWhenShownAgain) {
    auto& panel = GameObject::Create("panel");
    panel.SetActive(false);
    auto& entry = GameObject::Create("entry", &panel);
    entry.AddComponent<EnableProbe>(&log);
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(log.empty());

    panel.SetActive(true);
    EXPECT_TRUE(log.empty());  // never started: it hears both at the next frame boundary
    engine.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"entry.OnEnable", "entry.Start"}));

    log.clear();
    // The entry has started by now, so OnEnable comes from within SetActive, with no frame needed.
    // Hiding adds nothing to the log.
    panel.SetActive(false);
    panel.SetActive(true);
    panel.SetActive(true);  // already shown: nothing new
    EXPECT_EQ(log, (std::vector<std::string>{"entry.OnEnable"}));

    // An entry shown under a hidden panel waits for the panel.
    log.clear();
    panel.SetActive(false);
    // The entry's own flag goes off and on while the panel is hidden, so it is not visible at
    // either point and OnEnable stays silent until the panel returns.
    entry.SetActive(false);
    entry.SetActive(true);
    EXPECT_TRUE(log.empty());
    panel.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"entry.OnEnable"}));
}

// Logs its name on every Update, for the order the frame calls them in.
struct OrderProbe : Component {
    explicit OrderProbe(std::vector<std::string>* into) : log(into) {}
    std::vector<std::string>* log;
    void Update() override { log->push_back(gameObject().name); }
};

TEST_F(ObjectModelTest, UpdatesFollowTheTreeAsItChangesBetweenFrames) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    auto& probeA = a.AddComponent<OrderProbe>(&log);
    b.AddComponent<OrderProbe>(&log);
    // Clears the log first and returns a copy, so each result holds the Updates of one frame only.
    auto frame = [&] {
        log.clear();
        engine.Frame(1.0f / 60);
        return log;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(frame(), (Names{"a", "b"}));
    EXPECT_EQ(frame(), (Names{"a", "b"}));
    // Siblings update in their order under the parent, not in the order they were created.
    b.SetAsFirstSibling();
    EXPECT_EQ(frame(), (Names{"b", "a"}));
    probeA.SetEnabled(false);
    EXPECT_EQ(frame(), (Names{"b"}));
    probeA.SetEnabled(true);
    // The tree is now b, with a under it and c under a; a parent updates before its children.
    a.SetParent(&b);
    GameObject::Create("c", &a).AddComponent<OrderProbe>(&log);
    EXPECT_EQ(frame(), (Names{"b", "a", "c"}));
    GameObject::Destroy(a);
    EXPECT_EQ(frame(), (Names{"b", "a", "c"}));  // removed as the frame ends
    EXPECT_EQ(frame(), (Names{"b"}));
}

TEST_F(ObjectModelTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    auto& probe = GameObject::Create("a").AddComponent<Probe>(&log);
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(probe.fixedSteps, 50);  // one second of 0.02 s steps (the first frame steps too)
    // Scaled time stands still, so no fixed steps are added, while Update goes on: 60 + 60 = 120
    // calls.
    Time::timeScale = 0;
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(probe.fixedSteps, 50);
    EXPECT_EQ(probe.updates, 120);
}

TEST_F(ObjectModelTest, RemovalWaitsForFrameEndTakesChildrenAndEmptiesWeakHandles) {
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent);
    child.AddComponent<Probe>(&log);
    Weak<GameObject> weakChild(&child);
    // Wakes the probe before the removal, which is expected to end in its OnDestroy.
    engine.Frame(1.0f / 60);
    GameObject::Destroy(parent);
    EXPECT_TRUE(weakChild);  // still there until the frame ends
    // Destroying the parent marks the child at once, although both objects stay until the frame
    // ends.
    EXPECT_TRUE(child.isDestroyed());
    engine.Frame(1.0f / 60);
    // After the removal the weak handle is what can still be asked; the reference `child` no
    // longer names a live object.
    EXPECT_FALSE(weakChild);
    EXPECT_EQ(log.back(), "child.OnDestroy");
}

TEST_F(ObjectModelTest, AHandleStaysEmptyAfterItsSlotIsTakenByANewObject) {
    auto& old = GameObject::Create("old");
    const Handle oldHandle = old.handle();
    Weak<GameObject> weakOld(&old);
    GameObject::Destroy(old);
    engine.Frame(1.0f / 60);
    auto& fresh = GameObject::Create("fresh");
    // Checked first because the rest depends on it: both handles now share an index, and the old
    // one must still resolve to nothing rather than to the new object.
    ASSERT_EQ(fresh.handle().index, oldHandle.index);  // the freed slot is the next one handed out
    EXPECT_FALSE(weakOld);
    EXPECT_EQ(Object::Resolve(oldHandle), nullptr);
    EXPECT_EQ(Weak<GameObject>(&fresh).get(), &fresh);
}

TEST_F(ObjectModelTest, ALongFrameCatchesUpAtMostAThirdOfASecond) {
    auto& probe = GameObject::Create("a").AddComponent<Probe>(&log);
    engine.Frame(5.0f);  // the app stalled, or came back from the background
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.333f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.333f);
    // Compared with the float 0.333f because the double clock advanced by that float, which
    // differs from the double 0.333 by more than this check allows.
    EXPECT_DOUBLE_EQ(Time::time, 0.333f);
    EXPECT_EQ(probe.fixedSteps, 16);  // 0.32 s of 0.02 s steps, 0.013 s carried over
    // 0.1 s and the 0.013 s carried over make 0.113 s: five more steps, 16 + 5 = 21.
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    EXPECT_EQ(probe.fixedSteps, 21);
}

TEST_F(ObjectModelTest, DelayedCallsAndRoutinesRunInGameTimeAndDieWithTheirObject) {
    auto& o = GameObject::Create("o");
    auto& probe = o.AddComponent<Probe>(&log);
    int calls = 0;
    probe.Invoke("Win", 1.0f, [&] { ++calls; });
    // 59 frames are about 0.983 s, just short of the delay.
    for (int i = 0; i < 59; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(probe.IsInvoking("Win"));
    // Sixty float steps of 1/60 need not add up to a full second, so two frames are run before the
    // call is expected.
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(calls, 1);

    // The counter is passed as a parameter because a coroutine copies its parameters into its own
    // frame, whereas a lambda's captures stay in the lambda object.
    auto ticker = [](int* n) -> Routine {
        for (;;) {
            co_await Wait{0.1f};
            ++*n;
        }
    };
    int ticks = 0;
    probe.StartRoutine(ticker(&ticks), "tick");
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);
    // Half a second has room for five waits of 0.1 s; asking for four allows for waits that end a
    // frame late.
    EXPECT_GE(ticks, 4);
    GameObject::Destroy(o);
    // The removal happens in this frame, so the count is taken after it; the endless loop must not
    // advance it again.
    engine.Frame(1.0f / 60);
    int frozen = ticks;
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(ticks, frozen);
}

TEST_F(ObjectModelTest, NextFrameWaitsForTheFollowingFrameEvenWhenStartedBeforeTheUpdate) {
    auto& probe = GameObject::Create("o").AddComponent<Probe>(&log);
    // Lets the probe wake and start first, so that the frames counted below concern the routine
    // alone.
    engine.Frame(1.0f / 60);
    int resumed = 0;
    auto step = [](int* n) -> Routine {
        co_await NextFrame{};
        ++*n;
    };
    probe.StartRoutine(step(&resumed));  // between frames, as a Start or a button would
    engine.Frame(1.0f / 60);
    // The first frame after the start does not resume the routine; the second does.
    EXPECT_EQ(resumed, 0);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(resumed, 1);
}

TEST_F(ObjectModelTest, SceneLoadReplacesObjectsAtTheFrameBoundaryButKeepsSurvivors) {
    engine.scenes().Register(1, "Next", [](Scene&) { GameObject::Create("fresh"); });
    auto& keeper = GameObject::Create("keeper");
    engine.scenes().DontDestroyOnLoad(keeper);
    GameObject::Create("old");
    // Only asks for the load: "old" is still found below, and the exchange takes place in the next
    // Frame.
    engine.scenes().LoadScene("Next");
    EXPECT_NE(engine.scenes().activeScene().Find("old"), nullptr);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 1);
    EXPECT_EQ(engine.scenes().activeScene().Find("old"), nullptr);
    // Made by the scene's builder function, so an object created there lands in the new active
    // scene.
    EXPECT_NE(engine.scenes().activeScene().Find("fresh"), nullptr);
    EXPECT_NE(engine.scenes().persistentScene().Find("keeper"), nullptr);
}

TEST_F(ObjectModelTest, TransformsComposeThroughParents) {
    auto& parent = GameObject::Create("p");
    parent.transform().SetLocalPosition({1, 2, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = GameObject::Create("c", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    // Scale, then turn, then shift: (1, 0) becomes (2, 0), turned by 90 degrees (0, 2), and moved
    // by (1, 2) gives (1, 4).
    Vec3 w = child.transform().position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    // Setting a world position goes back through the parent: the local position has to become (-1,
    // 0.5) for the world one to read zero.
    child.transform().SetPosition({0, 0, 0});
    Vec3 back = child.transform().position();
    EXPECT_NEAR(back.x, 0, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);

    // Under an unturned, scaled root: depths add up, the rest goes through every level.
    auto& root = GameObject::Create("r");
    root.transform().SetLocalPosition({10, 0, -1});
    root.transform().SetLocalScale({3, 1, 1});
    // The parent keeps its local values under the new root, as the expected x of 13 below relies
    // on its local (1, 2).
    parent.SetParent(&root);
    Vec3 at = parent.transform().localPosition();
    parent.transform().SetLocalPosition({at.x, at.y, -2});
    child.transform().SetLocalPosition({1, 0, -4});
    // Within the parent the child is at (1, 4) again; the root scales that to (3, 4) and shifts it
    // to (13, 4). Depth is -1 - 2 - 4 = -7.
    w = child.transform().position();
    EXPECT_NEAR(w.x, 13, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    EXPECT_FLOAT_EQ(w.z, -7);
    // The child's own world position, taken back into its local space, is its origin.
    Vec2 local = child.transform().InverseTransformPoint(w.xy());
    EXPECT_NEAR(local.x, 0, 1e-5);
    EXPECT_NEAR(local.y, 0, 1e-5);
}

}  // namespace
}  // namespace bt
