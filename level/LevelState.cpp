#include "level/LevelState.h"

#include "level/GameBtnManager.h"

namespace bt {

void LevelState::WaitForHelp() {
    if (!gameOver()) phase_ = Phase::Help;
}

void LevelState::Play() {
    if (!gameOver()) phase_ = Phase::Playing;
}

void LevelState::SetFlame(bool burning) {
    flame_ = burning;
}

bool LevelState::ReportWin() {
    return End(Phase::Won);
}

bool LevelState::ReportLoss() {
    return End(Phase::Lost);
}

bool LevelState::End(Phase outcome) {
    if (gameOver()) return false;
    phase_ = outcome;
    return true;
}

void LevelState::Update() {
    // Reports come from the physics step (bricks, the lose area) and the clock's step; by the time
    // the frame's updates run, every report of those steps is in and the outcome is settled.
    if (!gameOver() || told_) return;
    told_ = true;
    GameBtnManager::Instance->LevelEnded(phase_);
}

}  // namespace bt
