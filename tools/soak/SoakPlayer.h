#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace bt {

// A random player for the scenario driver: looks at the running game and writes the next script
// line, always one the driver accepts as written (a button that is there, an ad that is on
// screen, figures in range). The same seed over the same game gives the same lines.
class SoakPlayer {
  public:
    explicit SoakPlayer(uint64_t seed) : random_(seed) {}

    // Forgets the gesture, pause and built-in player of the app's last run: the app starts again.
    void NewRun();
    // The line that starts a run of the app: a scene, most often the loading screen.
    [[nodiscard]] std::string FirstLine();
    // The next line to run against the game as it is now.
    [[nodiscard]] std::string Next();

  private:
    [[nodiscard]] std::string Press();
    [[nodiscard]] std::string Tap();
    [[nodiscard]] std::string Drag();
    [[nodiscard]] std::string Key();
    [[nodiscard]] std::string Prefs();
    [[nodiscard]] std::string Ads();
    [[nodiscard]] std::string App();
    [[nodiscard]] int Int(int from, int to);
    [[nodiscard]] double Real(double from, double to);
    // A world point on the visible part of the level camera's view.
    [[nodiscard]] std::string Point();

    std::mt19937_64 random_;
    std::deque<std::string> queued_;  // the rest of a gesture begun by an earlier line
    bool paused_ = false;
    bool autoplay_ = false;
};

}  // namespace bt
