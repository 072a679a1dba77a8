/*
 * Plays through the shop: buying skins with stars, coins or watched ads, putting on owned ones,
 * and seeing them worn in the next level. Each test sets balances and skin states in the store,
 * starts the town and opens the shop, then presses buttons by path and compares the store, the
 * counters and the entry's face. A skin's own key holds 0 for locked, 1 for unlocked and 2 for in
 * use, while "PlateSkin" or "BackgroundSkin" holds the index of the one worn. The two must move
 * together, which is why many tests check both.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdMiddleware.h"
#include "ads/AdsWrapper.h"
#include "platform/ads/AdNetwork.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/ScrollRect.h"
#include "tests/town/ShopFixture.h"
#include "town/ShopBackground.h"
#include "town/ShopPlate.h"

namespace bt {
namespace {

// Skins of the price tables that the cases lean on (index: way, price).
constexpr int kStarPlate = 3;       // stars, 15
constexpr int kCoinPlate = 1;       // coins, 800
constexpr int kAdPlate = 2;         // three ads
constexpr int kStarBackground = 3;  // stars, 50

// Skins count from 0 but the entry objects are named from 1: Plate(3, "Unlock") gives
// "plateContent/4/Unlock".
std::string Entry(const std::string& content, int index, const std::string& child = {}) {
    std::string path = content + "/" + std::to_string(index + 1);
    return child.empty() ? path : path + "/" + child;
}
std::string Plate(int index, const std::string& child = {}) {
    return Entry("plateContent", index, child);
}
std::string Background(int index, const std::string& child = {}) {
    return Entry("backgroundContent", index, child);
}

class ShopTest : public ShopFixture {
  protected:
    Text& PriceOf(const std::string& entry) {
        return *Find(entry + "/Price")->GetComponent<Text>();
    }
    Button& UnlockOf(const std::string& entry) {
        return *Find(entry + "/Unlock")->GetComponent<Button>();
    }
    // Which of its three faces an entry shows: locked, unlocked or in use.
    std::string Face(const std::string& entry) {
        // Faces shown together are joined, as in "Unlock+Use", and none gives an empty string, so
        // comparing with a single name also proves that the other two are hidden.
        std::string shown;
        for (const char* child : {"Unlock", "Use", "Using"})
            if (Shown(entry + "/" + child))
                shown += shown.empty() ? child : std::string("+") + child;
        return shown;
    }
};

TEST_F(ShopTest, AFreshInstallWearsSkinZeroAndPricesEveryOtherSkin) {
    StartTown();
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("plate0", -1), -1) << "nothing is touched before the shop shows";
    OpenShop();
    EXPECT_EQ(PlayerPrefs::GetInt("plate0", -1), 2);
    EXPECT_EQ(Face(Plate(0)), "Using");
    EXPECT_FALSE(Shown(Plate(0, "Price")));
    for (int k = 1; k < 27; ++k) {
        // A missing key and a stored 0 both read as locked here, so the test doesn't depend on
        // whether the shop writes locked skins.
        EXPECT_EQ(PlayerPrefs::GetInt("plate" + std::to_string(k), 0), 0) << k;
        EXPECT_EQ(Face(Plate(k)), "Unlock") << k;
    }
    EXPECT_EQ(ShopPlate::Instance->usingPlateNum, 0);
    EXPECT_EQ(DataManager::Instance->usingPlateNum, 0);
    EXPECT_EQ(DataManager::Instance->plateData.size(), 27u);
    EXPECT_EQ(PriceOf(Plate(kCoinPlate)).text, "800");
    EXPECT_EQ(PriceOf(Plate(kStarPlate)).text, "15");
    EXPECT_EQ(PriceOf(Plate(kAdPlate)).text, "0/3");
    EXPECT_EQ(Find(Plate(kCoinPlate, "PriceIcon"))->GetComponent<Image>()->sprite,
              "sprites/shop/priceCoin.svg");
    EXPECT_EQ(Find(Plate(kAdPlate, "PriceIcon"))->GetComponent<Image>()->sprite,
              "sprites/shop/priceAd.svg");
    // The background tab's shop starts the first time its tab shows.
    EXPECT_EQ(PlayerPrefs::GetInt("background0", -1), -1);
    Press("ShopBackground");
    // Press already runs one frame; this second one gives the newly shown tab time to start and
    // fill its entries.
    Frames(1);
    EXPECT_FALSE(Shown("plateScrollRect"));
    EXPECT_EQ(PlayerPrefs::GetInt("background0", -1), 2);
    EXPECT_EQ(Face(Background(0)), "Using");
    EXPECT_EQ(Face(Background(1)), "Unlock");
    EXPECT_EQ(PriceOf(Background(12)).text, "6000");
    EXPECT_EQ(Played("miss"), 0);
}

TEST_F(ShopTest, AStarPriceIsCoveredByExactlyThatManyStars) {
    struct Case {
        int stars;
        bool enabled;
        Color price;
    };
    // 15 stars cover the price exactly and leave it white with its outline; 14 are one short, so
    // the price turns red, loses its outline and the button is off.
    for (Case c : {Case{15, true, {1, 1, 1, 1}}, Case{14, false, {1, 0, 0, 1}}}) {
        SCOPED_TRACE(c.stars);
        PlayerPrefs::SetInt("Star", c.stars);
        // Starts a new run over the same store, so the star count just written is what the shop
        // reads.
        StartTown();
        OpenShop();
        Text& price = PriceOf(Plate(kStarPlate));
        EXPECT_EQ(UnlockOf(Plate(kStarPlate)).interactable, c.enabled);
        EXPECT_EQ(price.color, c.price);
        EXPECT_EQ(price.gameObject().GetComponent<Outline>()->enabled(), c.enabled);
    }
}

TEST_F(ShopTest, BuyingWithStarsWearsTheSkinAndFreesTheOldOne) {
    PlayerPrefs::SetInt("Star", 15);
    // 900 coins cover the 800 of the coin plate, so its button must still be live after a purchase
    // paid in stars.
    PlayerPrefs::SetInt("Coin", 900);
    StartTown();
    OpenShop();
    Press(Plate(kStarPlate, "Unlock"));
    EXPECT_EQ(PlayerPrefs::GetInt("Star", -1), 0);
    EXPECT_EQ(starNum->text, "0");
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 900);
    EXPECT_EQ(PlayerPrefs::GetInt("PlateSkin", -1), kStarPlate);
    EXPECT_EQ(PlayerPrefs::GetInt("plate" + std::to_string(kStarPlate), -1), 2);
    // The skin taken off drops from 2 to 1: it stays owned and can be put on again for free.
    EXPECT_EQ(PlayerPrefs::GetInt("plate0", -1), 1);
    EXPECT_EQ(Face(Plate(kStarPlate)), "Using");
    EXPECT_FALSE(Shown(Plate(kStarPlate, "Price")));
    EXPECT_FALSE(Shown(Plate(kStarPlate, "PriceIcon")));
    EXPECT_EQ(Face(Plate(0)), "Use");
    EXPECT_EQ(ShopPlate::Instance->usingPlateNum, kStarPlate);
    EXPECT_EQ(Played("miss"), 1);
    EXPECT_TRUE(UnlockOf(Plate(kCoinPlate)).interactable) << "stars bought it, the coins stay";
}

TEST_F(ShopTest, CoinEntriesFollowTheBalanceWhileTheShopShows) {
    PlayerPrefs::SetInt("Coin", 800);
    StartTown();
    OpenShop();
    EXPECT_TRUE(UnlockOf(Plate(kCoinPlate)).interactable);
    // Written straight to the store with no call to the shop, so the entries have to notice the
    // change by themselves within the next frames. 799 is one coin short of the price.
    PlayerPrefs::SetInt("Coin", 799);  // spent on a building while the shop shows
    Frames(2);
    EXPECT_FALSE(UnlockOf(Plate(kCoinPlate)).interactable);
    EXPECT_EQ(PriceOf(Plate(kCoinPlate)).color, (Color{1, 0, 0, 1}));
    PlayerPrefs::SetInt("Coin", 1200);
    Frames(2);
    Press(Plate(kCoinPlate, "Unlock"));
    // 1200 - 800 = 400, in the store and on the town's counter alike.
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 400);
    EXPECT_EQ(coinNum->text, "400");
    EXPECT_EQ(PlayerPrefs::GetInt("PlateSkin", -1), kCoinPlate);
    EXPECT_EQ(Face(Plate(kCoinPlate)), "Using");
}

TEST_F(ShopTest, TheThirdWatchedAdUnlocksAnAdSkin) {
    struct Case {
        int watched;
        std::string shows;
        int state;
    };
    // From 0 the reward brings the count to 1 of 3 and the skin stays locked; from 2 it reaches 3
    // of 3, and the skin is unlocked and worn in the same step.
    for (const Case& c : {Case{0, "1/3", 0}, Case{2, "3/3", 2}}) {
        SCOPED_TRACE(c.watched);
        const std::string entry = Plate(kAdPlate);
        // The ad count's key numbers skins from 1 while the state key numbers them from 0: the
        // skin with index 2 uses "adPlate3" and "plate2".
        const std::string count = "adPlate" + std::to_string(kAdPlate + 1);
        PlayerPrefs::SetInt(count, c.watched);
        // With the key gone, -1 further down means that no skin was put on during this case.
        PlayerPrefs::DeleteKey("PlateSkin");
        StartTown();
        OpenShop();
        // Loading takes some frames, so this waits up to 120 of them and stops as soon as an ad is
        // ready. The extra frame after it lets the button pick that up.
        for (int i = 0; i < 120 && !AdsWrapper::_adsWrapper->AdIsLoaded(); ++i) Frames(1);
        Frames(1);
        ASSERT_TRUE(UnlockOf(entry).interactable) << "the ad network's answer readies the button";
        EXPECT_FALSE(Shown(entry + "/Unlock/notReady"));
        Press(entry + "/Unlock");
        ASSERT_TRUE(AdNetwork::adOnScreen());
        EXPECT_EQ(PlayerPrefs::GetInt(count, -1), c.watched) << "nothing counts before the reward";
        ASSERT_TRUE(AdNetwork::RewardOnScreen());
        Frames(2);
        // The count moves on the reward, while the ad is still on screen; closing it comes later
        // and isn't needed for the unlock.
        EXPECT_EQ(PlayerPrefs::GetInt(count, -1), c.watched + 1);
        EXPECT_EQ(PriceOf(entry).text, c.shows);
        EXPECT_EQ(PlayerPrefs::GetInt("plate" + std::to_string(kAdPlate), 0), c.state);
        EXPECT_EQ(PlayerPrefs::GetInt("PlateSkin", -1), c.state == 2 ? kAdPlate : -1);
        EXPECT_EQ(Face(entry), c.state == 2 ? "Using" : "Unlock");
        // The purchase sound belongs to stars and coins; an ad unlock stays silent.
        EXPECT_EQ(Played("miss"), 0);
        // Closed so that the next case doesn't start with an ad still up.
        ASSERT_TRUE(AdNetwork::CloseOnScreen());
        Frames(2);
    }
}

TEST_F(ShopTest, AnAdThatCannotShowMarksItsButton) {
    // Must come before StartTown, which hands these settings to the new app.
    ads.fill = false;
    StartTown();
    OpenShop();
    Button& unlock = UnlockOf(Plate(kAdPlate));
    EXPECT_FALSE(unlock.interactable);
    EXPECT_TRUE(Shown(Plate(kAdPlate, "Unlock/notReady")));
    unlock.interactable = true;  // as a press racing the refresh would find it
    Press(Plate(kAdPlate, "Unlock"));
    EXPECT_FALSE(AdNetwork::adOnScreen());
    // The failed press has to switch the button off again by itself and leave the skin locked.
    EXPECT_FALSE(unlock.interactable);
    EXPECT_EQ(PlayerPrefs::GetInt("plate" + std::to_string(kAdPlate), 0), 0);
}

TEST_F(ShopTest, UsingAnUnlockedSkinMovesTheMarkForFree) {
    // 1 means owned but not worn, so the entry offers "Use" and shows no price to pay.
    PlayerPrefs::SetInt("plate5", 1);
    PlayerPrefs::SetInt("Coin", 50);
    PlayerPrefs::SetInt("Star", 7);
    StartTown();
    OpenShop();
    EXPECT_EQ(Face(Plate(5)), "Use");
    Press(Plate(5, "Use"));
    EXPECT_EQ(Face(Plate(5)), "Using");
    EXPECT_EQ(Face(Plate(0)), "Use");
    EXPECT_EQ(PlayerPrefs::GetInt("PlateSkin", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("plate0", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("Star", -1), 7);
    EXPECT_EQ(Played("miss"), 0);
    // Going back to skin 0 checks that the mark moves both ways and that skin 5 stays owned.
    Press(Plate(0, "Use"));
    EXPECT_EQ(PlayerPrefs::GetInt("PlateSkin", -1), 0);
    EXPECT_EQ(Face(Plate(5)), "Use");
}

TEST_F(ShopTest, ASkinInUseOtherThanZeroSurvivesReopeningTheTown) {
    // Both keys are set, just as a purchase leaves them: the skin's state and the index worn.
    PlayerPrefs::SetInt("plate4", 2);
    PlayerPrefs::SetInt("PlateSkin", 4);
    StartTown();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        OpenShop();
        // Skin 0 had no key, yet opening the shop writes 1 and not 2: it is owned from the start,
        // but worn only if no other skin is.
        EXPECT_EQ(PlayerPrefs::GetInt("plate0", -1), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("plate4", -1), 2);
        EXPECT_EQ(Face(Plate(4)), "Using");
        EXPECT_EQ(Face(Plate(0)), "Use");
        EXPECT_EQ(ShopPlate::Instance->usingPlateNum, 4);
        // Reloads the town, so the second visit starts from what the first one stored.
        Load(1);
    }
}

TEST_F(ShopTest, TheNextLevelWearsTheSkinsBought) {
    // Exactly the two prices, so the balance ends at 0 if each is charged once.
    PlayerPrefs::SetInt("Star", 15 + 50);
    StartTown();
    OpenShop();
    Press(Plate(kStarPlate, "Unlock"));
    Press("ShopBackground");
    Frames(1);
    Press(Background(kStarBackground, "Unlock"));
    EXPECT_EQ(PlayerPrefs::GetInt("Star", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("BackgroundSkin", -1), kStarBackground);
    Load(2);
    // Sprite files carry the skin's index as it is, counted from 0. The level's background, top
    // bar and progress bar follow the background skin, while the plate and its small look follow
    // the plate skin.
    std::string b = std::to_string(kStarBackground);
    EXPECT_EQ(Find("plate")->GetComponent<SpriteRenderer>()->sprite,
              "sprites/plate/plate" + std::to_string(kStarPlate) + ".svg");
    EXPECT_EQ(Find("backgroundImage")->GetComponent<Image>()->sprite,
              "sprites/background/background" + b + ".svg");
    EXPECT_EQ(Find("top")->GetComponent<Image>()->sprite, "sprites/hud/top" + b + ".svg");
    EXPECT_EQ(Find("progressBar1")->GetComponent<Image>()->sprite,
              "sprites/hud/progressBar1_" + b + ".svg");
    EXPECT_EQ(Find("easy/plateLook")->GetComponent<Image>()->sprite,
              "sprites/plate/plate" + std::to_string(kStarPlate) + ".svg");
}

TEST_F(ShopTest, TheTownBehindTheShopIsNotDrawnWhileItShows) {
    StartTown();
    EXPECT_TRUE(townBackground->enabled());
    // Switched on directly with a single frame, since OpenShop runs two and would hide a
    // background that goes one frame late.
    screen.shop->SetActive(true);
    Frames(1);
    EXPECT_FALSE(townBackground->enabled()) << "from the frame the shop opens in";
    Press("ShopClose");
    EXPECT_TRUE(townBackground->enabled());
}

TEST_F(ShopTest, ADragScrollsTheListAndATapStillBuys) {
    PlayerPrefs::SetInt("Coin", 5000);
    StartTown();
    OpenShop();
    auto& list = *Find("plateScrollRect")->GetComponent<ScrollRect>();
    // 1 is the top of the list and 0 the bottom.
    ASSERT_FLOAT_EQ(list.normalizedPosition().y, 1);
    Vec2 at = Find("plateScrollRect")->GetComponent<RectTransform>()->ScreenCenter();
    backend->QueuePointerDown(at);
    Frames(1);
    // One move per frame, ten steps of 90, so the list sees a real drag that ends where the
    // pointer is then released, 900 from its start.
    for (int step = 1; step <= 10; ++step) {
        backend->QueuePointerMove({at.x, at.y - 90.0f * static_cast<float>(step)});
        Frames(1);
    }
    backend->QueuePointerUp({at.x, at.y - 900});
    // Gives the list time to settle and any wrongly taken tap time to be charged before the
    // balance is checked.
    Frames(30);
    EXPECT_LT(list.normalizedPosition().y, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 5000) << "a drag buys nothing";
    list.SetNormalizedPosition({0, 0});
    Frames(1);
    // Read after the list has moved and a frame has run, because the button's place on screen
    // shifts with the scrolling.
    Vec2 last = Find(Plate(26, "Unlock"))->GetComponent<RectTransform>()->ScreenCenter();
    backend->QueuePointerDown(last);
    Frames(1);
    backend->QueuePointerUp(last);
    Frames(2);
    // The last plate costs 1000 coins: 5000 - 1000 = 4000. Pressing and releasing at one point
    // counts as a tap even inside the scrolling list.
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", -1), 4000);
    EXPECT_EQ(PlayerPrefs::GetInt("PlateSkin", -1), 26);
}

}  // namespace
}  // namespace bt
