#pragma once

#include <string>

#include "platform/core/Component.h"

namespace bt {

class Text;

// Counts its label's number up from one value to another over a short while, on real time, so a
// gain is seen arriving: "prefix" then the number. Whoever else writes the label takes it over,
// and the count stops there.
class CountUp : public Component {
  public:
    std::string prefix;
    float seconds = 0.8f;

    void Run(int from, int to);
    void Update() override;

  private:
    void Show(int value);
    int from_ = 0;
    int to_ = 0;
    float elapsed_ = 0;
    bool running_ = false;
    std::string shown_;
};

}  // namespace bt
