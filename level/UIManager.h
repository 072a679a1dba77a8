#pragma once

#include <string>
#include <vector>

#include "platform/core/InstanceSlot.h"

namespace bt {

class GameObject;
class Image;
class SpriteRenderer;
class Text;

// The level's heads-up display: the level timer with its bar and star bands, the skins the level
// is dressed in, the help panel of a newly introduced ball kind and the town's income paid during
// the level. The clock runs and stops with the level's phase (LevelState) and ends it on time-out.
class UIManager : public InstanceSlot<UIManager> {
  public:
    Text* time = nullptr;                   // the countdown, "mm:ss"
    float totalTime = 300;                  // base time limit of every level, seconds
    float timer = 0;                        // seconds left
    float timeCoin = 0;                     // seconds gathered toward the next income payment
    Image* progress = nullptr;              // the time bar; its fill is the fraction of time left
    std::vector<GameObject*> stars;         // element 2 goes first, element 0 last
    int starNum = 3;                        // stars the player would earn now
    std::string starEffect = "starEffect";  // template created at each revealed star
    Text* text = nullptr;                   // the help panel's description
    Image* img = nullptr;                   // the help panel's picture of the ball kind
    Image* background = nullptr;
    Image* progressBar0 = nullptr;
    Image* progressBar1 = nullptr;
    Image* top = nullptr;
    SpriteRenderer* plate = nullptr;  // the paddle's picture
    int num = 0;                      // the ball kind this level introduces (a Prop_Type value)
    int levelCoins = 0;               // coins the town's buildings paid during this level

    void Start() override;
    void FixedUpdate() override;

    // Opens the help panel for ball kind `index` unless the player already owns it, in which case
    // the clock starts at once.
    void Explanation(int index);

    // This level's limit in seconds: the base plus the town's stored bonus, never below 0.
    [[nodiscard]] float TimeLimit() const;

  private:
    // Takes away every star above `left` that is still up; stars never come back in a level.
    void LoseStarsDownTo(int left);
    void ShowTime();
    void PayIncome();
};

}  // namespace bt
