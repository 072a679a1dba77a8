#pragma once

#include <vector>

#include "ads/AdRegistration.h"
#include "platform/core/Component.h"

namespace bt {

class Button;
class Text;

// The town's buttons and counters.
class MainBtnManager : public Component {
  public:
    static inline MainBtnManager* Instance = nullptr;

    Text* powerNum = nullptr;  // energy, shown as the value followed by "/10"
    Text* coinNum = nullptr;
    Text* starNum = nullptr;
    std::vector<Button*> btn;  // the rewarded-ad buttons, each with its not-ready marker last

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Spends one energy and enters the level; with none left nothing starts.
    void StartGame();

  private:
    void ShowBalances();
    AdRegistration adRegistration_;  // the town's reward buttons, for their ready look
};

}  // namespace bt
