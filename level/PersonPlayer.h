#pragma once

#include <cstdint>
#include <random>
#include <unordered_map>

#include "level/BuiltInPlayer.h"
#include "level/SeenPath.h"

namespace bt {

// The built-in player that plays like a skilled person: it goes by what it has seen of each ball
// and pickup on screen, a moment late, guesses where the falling one lands from its motion (off
// the side walls too), misjudges that a little, and moves the paddle no faster than a hand.
class PersonPlayer : public BuiltInPlayer {
  public:
    // What holds it back, the handicaps that make it a person.
    static constexpr double kReactionDelay = 0.15;  // seconds between a sight and acting on it
    static constexpr float kTopSpeed = 30;          // paddle speed, world units per second
    // Spread of the guessed landing point (standard deviation, world units), drawn again for
    // each straight run of each ball: every approach is judged anew.
    static constexpr float kLandingError = 0.15f;

    // Puts a player into the running app that plays every level from now on; the same seed
    // gives the same misjudgements.
    static PersonPlayer& Create(uint64_t seed);

  protected:
    float Aim(Vec3 paddle) override;
    void Restart() override;

  private:
    struct Watched {
        SeenPath path;
        bool pickup = false;
        double judgedRun = -1;  // the run the error below was drawn for
        float error = 0;
    };
    void Look();
    // Where it means the paddle to be, by what it saw a reaction time ago; nothing when it saw
    // nothing falling.
    [[nodiscard]] std::optional<float> Target(float paddleY);
    float Misjudgement(Watched& watched, double run);

    std::unordered_map<uint64_t, Watched> watched_;  // by object handle
    std::mt19937_64 random_;
};

}  // namespace bt
