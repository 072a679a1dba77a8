#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/AdRegistration.h"
#include "platform/clock/DateTime.h"
#include "platform/core/InstanceSlot.h"
#include "platform/tween/TweenHandle.h"

namespace bt {

class Button;
class GameObject;
class SignInBtn;
class Text;
struct SignInReward;

// The seven-day sign-in: once per calendar day the next day of the cycle can be claimed, plain
// or doubled after a rewarded ad. A gap of 48 hours or more since the last claim, or a finished
// day 7, starts the cycle over. Entering the town with today unclaimed opens the panel by itself.
class SignIn : public InstanceSlot<SignIn> {
  public:
    // One balance of the town: the fly-in that lands on its counter (the counter itself follows
    // the wallet).
    struct Counter {
        std::function<void()> flyIn;
    };
    // What the town screen lends the sign-in: its counters' fly-ins, and the opening
    // and closing of the sign-in panel with its backdrop (the town's SignOpen and SignClose).
    struct Town {
        Counter coin;
        Counter star;
        Counter power;
        std::function<void()> signOpen;
        std::function<void()> signClose;
    };

    int signNum = 0;                  // days claimed in the current cycle, 0 to 7
    DateTime today;                   // when the town was entered
    DateTime signData;                // the last claim
    bool isSameDay = false;           // today's reward has been claimed
    std::vector<SignInBtn*> signBtn;  // the day entries, day 1 first
    GameObject* receiveBtn = nullptr;
    GameObject* doubleReceiveBtn = nullptr;
    GameObject* checkedIn = nullptr;  // the check-in marker, shown once today is claimed
    TweenHandle isSign;               // the check-in marker's pulse
    std::vector<Button*> btn;         // the double-claim button, for its ready look
    Town town;

    void Awake() override;
    void Start() override;

    [[nodiscard]] static int GetSignNum();
    // The stored claim moment as text, or the earliest moment in the same form when none is.
    [[nodiscard]] static std::string GetSignData();
    static void SetSignNum(int num);
    static void SetSignData(const DateTime& dateTime);
    // The same calendar day; the time of day does not count.
    [[nodiscard]] static bool IsSameDay(const DateTime& t1, const DateTime& t2);

    // Whether the cycle starts over: all seven days claimed, or the last claim two whole days or
    // more away in either direction. Refreshes signNum from the store.
    bool Clea();
    // Gives every day entry its look from signNum and isSameDay.
    void UpdateSignBtn();
    void ShowSign();

    void Power(int num);
    void Coin(int num);
    void Star(int num);

    // The claim button, and the check-in marker that stands in for it once today is claimed.
    void SignBtnOnClick();
    // Asks for the rewarded ad that doubles today's claim.
    void DoubleSignBtnOnClick();
    // The doubling ad was watched to its reward.
    void DoubleSignBtnOnClickAd();

  private:
    void ShowClaimed();
    // Claims today's day of the cycle, plain or doubled, stores it and closes the panel.
    void Claim(bool doubled);
    void Pay(const SignInReward& reward);
    AdRegistration adRegistration_;  // pays the doubling ad while the town lives
};

}  // namespace bt
