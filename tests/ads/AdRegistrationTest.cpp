#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdMiddleware.h"
#include "ads/AdRegistration.h"
#include "ads/AdsWrapper.h"
#include "app/Services.h"
#include "platform/clock/FakeClock.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "presentation/Localization.h"
#include "tests/platform/ads/AdTestScene.h"

namespace bt {
namespace {

// A screen that grants one kind of reward on one reward button, which starts not ready with its
// marker showing, as the game's own ad buttons do. Its pay-out writes the screen's name into a
// log that outlives it, so a pay-out that reaches a dead screen is seen (and caught by ASan).
class Offer : public Component {
  public:
    AdType kind = AdType::AddCoin;
    std::vector<std::string>* paid = nullptr;
    std::vector<Button*> btn;
    AdRegistration registration;

    void Awake() override {
        registration = AdRegistration(*this, &Offer::btn, {{kind, &Offer::Pay}});
    }
    void Pay() { paid->push_back(gameObject().name); }
};

// The ads wrapper and the language holder over two empty scenes, and screens made on demand.
class AdRegistrationTest : public AdTestScene {
  protected:
    AdRegistrationTest() {
        // Loads take a few frames, so screens made by a test see the ad arrive.
        AdNetwork::settings().latency = 0.1;
        Localization::CreateIn();
        AdsWrapper::CreateIn();
        Frames();
    }

    AdsWrapper& Ads() { return *AdsWrapper::_adsWrapper; }
    Offer& AddOffer(const std::string& name, AdType kind) {
        GameObject& screen = GameObject::Create(name);
        Offer& offer = screen.AddComponent<Offer>();
        offer.kind = kind;
        offer.paid = &paid;
        Button& button = GameObject::Create(name + "Btn", &screen).AddComponent<Button>();
        GameObject::Create("notReady", &button.gameObject());
        button.interactable = false;
        button.onClick.AddListener([kind] { AdMiddleware::_adMiddleware->ShowRewardAd(kind); });
        offer.btn.push_back(&button);
        return offer;
    }
    void UntilLoaded() {
        for (int i = 0; i < 30 && !Ads().AdIsLoaded(); ++i) Frames();
        ASSERT_TRUE(Ads().AdIsLoaded());
    }
    // Watches the ad on screen to its end and closes it.
    void RewardAndClose() {
        AdNetwork::RewardOnScreen();
        Frames();
        AdNetwork::CloseOnScreen();
        Frames(2);
    }
    static bool LooksReady(const Button& button) {
        GameObject& o = button.gameObject();
        return button.interactable && !o.child(o.childCount() - 1).activeSelf();
    }

    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    FakeClock clock;
    Services services{*store, clock};
    std::vector<std::string> paid;
};

TEST_F(AdRegistrationTest, OnlyTheKindAskedForLastIsPaidByTheScreenThatGrantsIt) {
    struct Case {
        const char* name;
        AdType olderKind;
        AdType newerKind;
        std::vector<AdType> requests;
        std::vector<std::string> paid;
    };
    const std::vector<Case> cases{
        {"the newer screen's kind last",
         AdType::AddCoin,
         AdType::SignDouble,
         {AdType::AddCoin, AdType::SignDouble},
         {"newer"}},
        {"the older screen's kind last",
         AdType::AddCoin,
         AdType::SignDouble,
         {AdType::SignDouble, AdType::AddCoin},
         {"older"}},
        {"both grant it: one pay-out, the newer screen's",
         AdType::PlateBuy,
         AdType::PlateBuy,
         {AdType::PlateBuy},
         {"newer"}},
        {"a kind neither grants last",
         AdType::AddCoin,
         AdType::SignDouble,
         {AdType::AddCoin, AdType::BackgroundBuy},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paid.clear();
        Offer& older = AddOffer("older", c.olderKind);
        Offer& newer = AddOffer("newer", c.newerKind);
        UntilLoaded();
        // The later requests come while the first ad is up.
        for (AdType kind : c.requests) AdMiddleware::_adMiddleware->ShowRewardAd(kind);
        Frames();
        ASSERT_TRUE(AdNetwork::adOnScreen());
        RewardAndClose();
        EXPECT_EQ(paid, c.paid);
        GameObject::Destroy(older.gameObject());
        GameObject::Destroy(newer.gameObject());
        Frames();
    }
}

TEST_F(AdRegistrationTest, AScreenGoneBeforeTheRewardArrivesPaysNothing) {
    const std::vector<std::pair<const char*, std::function<void(Offer&)>>> departures{
        {"its object removed, still waiting for the end of the frame",
         [](Offer& o) { GameObject::Destroy(o.gameObject()); }},
        {"its object destroyed a frame earlier",
         [this](Offer& o) {
             GameObject::Destroy(o.gameObject());
             Frames();
         }},
        {"its registration dropped", [](Offer& o) { o.registration = {}; }},
        {"its scene left while the ad plays",
         [this](Offer&) {
             engine.scenes().LoadScene(1);
             Frames();
             // As every scene does: the new scene's facade (the wrapper stays the first one).
             AdsWrapper::CreateIn();
         }},
    };
    for (const auto& [name, depart] : departures) {
        SCOPED_TRACE(name);
        paid.clear();
        Offer& offer = AddOffer("coins", AdType::AddCoin);
        UntilLoaded();
        AdMiddleware::_adMiddleware->ShowRewardAd(AdType::AddCoin);
        Frames();
        ASSERT_TRUE(AdNetwork::adOnScreen());
        depart(offer);
        // The reward, then the replacement ad loading, which refreshes the buttons of live
        // screens only.
        RewardAndClose();
        UntilLoaded();
        EXPECT_TRUE(paid.empty());
        if (GameObject* left = engine.scenes().activeScene().Find("coins"))
            GameObject::Destroy(*left);
        Frames();
    }
    // The same request from a screen that stays is paid.
    AddOffer("coins", AdType::AddCoin);
    UntilLoaded();
    AdMiddleware::_adMiddleware->ShowRewardAd(AdType::AddCoin);
    Frames();
    RewardAndClose();
    EXPECT_EQ(paid, std::vector<std::string>{"coins"});
}

TEST_F(AdRegistrationTest, ALoadedAdWakesEveryScreensButtonsAndAFailedOneMarksOnlyThePressed) {
    Offer& coins = AddOffer("coins", AdType::AddCoin);
    Offer& sign = AddOffer("sign", AdType::SignDouble);
    Button& coinButton = *coins.btn[0];
    Button& signButton = *sign.btn[0];
    Button& plain = GameObject::Create("Home").AddComponent<Button>();
    GameObject::Create("icon", &plain.gameObject());
    UntilLoaded();
    EXPECT_TRUE(LooksReady(coinButton));
    EXPECT_TRUE(LooksReady(signButton));

    // The ad is watched; its replacement finds no fill, and the buttons still look ready.
    AdNetwork::settings().fill = false;
    coinButton.Press();
    Frames();
    RewardAndClose();
    ASSERT_FALSE(Ads().AdIsLoaded());
    EXPECT_EQ(paid, std::vector<std::string>{"coins"});

    // A plain button that leads to an ad request is not a reward button: nothing is marked.
    plain.Press();
    AdMiddleware::_adMiddleware->ShowRewardAd(AdType::AddCoin);
    EXPECT_TRUE(plain.interactable);
    EXPECT_TRUE(LooksReady(coinButton));
    EXPECT_TRUE(LooksReady(signButton));

    signButton.Press();
    EXPECT_FALSE(LooksReady(signButton));
    EXPECT_TRUE(LooksReady(coinButton));
}

}  // namespace
}  // namespace bt
