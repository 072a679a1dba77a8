/*
 * Builds the opening and closing tweens of panels and their backdrop once, then replays them by
 * handle. Prepare has to come before Open or Close, which only restart what is stored.
 */
#include "presentation/AnimatedPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "presentation/PanelTweens.h"

namespace bt {

void AnimatedPanel::Prepare() {
    PrepareOpening();
    close = PanelTweens::Closing(*root);
}

void AnimatedPanel::PrepareOpening() {
    open = PanelTweens::Opening(*root);
}

void PanelBackdrop::Prepare() {
    open = PanelTweens::BackdropOpen(*image);
    close = PanelTweens::BackdropClose(*image);
}

void PanelBackdrop::Open(AnimatedPanel& panel) {
    GameObject& dim = image->gameObject();
    if (justUnder) dim.PlaceJustBefore(*panel.root);
    dim.SetActive(true);
    open.Restart();
    panel.root->SetActive(true);
    panel.open.Restart();
}

// Both objects stay active here; each closing tween hides its own target at its end.
void PanelBackdrop::Close(AnimatedPanel& panel) {
    close.Restart();
    panel.close.Restart();
}

}  // namespace bt
