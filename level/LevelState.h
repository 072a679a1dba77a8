#pragma once

#include "platform/core/InstanceSlot.h"

namespace bt {

// Where the level stands: behind its opening panels, in play, or over. It alone ends the level:
// the last brick, the last ball and the clock report here, the first report decides, and once the
// step that ended the level is over the menus are told how it went. It also carries whether a
// flame ball is burning, which the balls and the arena set and the bricks read.
class LevelState : public InstanceSlot<LevelState> {
  public:
    // Every level opens on the easy-mode offer; a help panel may hold the clock after it.
    enum class Phase { Offer, Help, Playing, Won, Lost };

    void Update() override;

    [[nodiscard]] Phase phase() const { return phase_; }
    // Won or lost; it stays so until the scene is left.
    [[nodiscard]] bool gameOver() const { return phase_ == Phase::Won || phase_ == Phase::Lost; }
    // The level clock runs.
    [[nodiscard]] bool gameStart() const { return phase_ == Phase::Playing; }
    // A flame ball is burning bricks.
    [[nodiscard]] bool isFlame() const { return flame_; }

    // The help panel of a new ball kind holds the clock. Neither this nor Play reopens an ended
    // level.
    void WaitForHelp();
    void Play();
    void SetFlame(bool burning);

    // The endings: true when this one ended the level, false when an earlier one already had.
    bool ReportWin();
    bool ReportLoss();

  private:
    bool End(Phase outcome);

    Phase phase_ = Phase::Offer;
    bool flame_ = false;
    bool told_ = false;  // the menus know how the level ended
};

}  // namespace bt
