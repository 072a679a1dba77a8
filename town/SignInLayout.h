#pragma once

#include <vector>

#include "town/SignIn.h"

namespace bt {

class DataManager;
class RectTransform;
class Text;

// What the town keeps of the sign-in panel it builds.
struct SignInLayout {
    RectTransform& sign;            // the panel, hidden at scale 0 until the town opens it
    SignIn& signIn;                 // on its own object beside the panel
    std::vector<Text*> signDayNum;  // the day captions, day 1 first
};

// Builds the sign-in panel under `parent` (the town's canvas): seven day entries "1" to "7" with
// their rewards, the claim and double-claim buttons, the check-in marker and the close button,
// and the SignIn component that drives them with what `town` lends it. `data` is the scene's
// data holder, whose day looks the entries start from.
SignInLayout BuildSignInPanel(RectTransform& parent, const DataManager& data, SignIn::Town town);

}  // namespace bt
