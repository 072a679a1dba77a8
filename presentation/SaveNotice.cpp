/*
 * Polls the preference store for a save problem and shows or hides a text strip to match. CreateIn
 * builds the strip hidden, and Update touches it only when the problem changes.
 */
#include "presentation/SaveNotice.h"

#include "platform/core/GameObject.h"
#include "platform/localization/LocalizedText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"

namespace bt {

namespace {

// Above every panel of every scene; only an ad on screen covers it.
constexpr int kSortingOrder = 1000;

// CannotWrite takes the default branch, as would a problem added later without its own text.
const char* KeyOf(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull:
            return "saveDiskFull";
        case SaveProblem::Busy:
            return "saveBusy";
        default:
            return "saveFailing";
    }
}

}  // namespace

void SaveNotice::Update() {
    const SaveProblem problem = PlayerPrefs::saveProblem();
    // shown_ starts as None, which matches the strip's hidden start, so the first real problem
    // counts as a change.
    if (problem == shown_) return;
    shown_ = problem;
    strip->SetActive(problem != SaveProblem::None);
    if (problem == SaveProblem::None) return;
    label->key = KeyOf(problem);
    // Changing the key alone would leave the previous reason on the label.
    label->Localize();
}

void SaveNotice::CreateIn() {
    Canvas& canvas = UI::CreateCanvas("SaveNotice", false, kSortingOrder);
    auto& root = *canvas.gameObject().GetComponent<RectTransform>();
    // The component sits on the canvas object, not on the strip, so hiding the strip does not
    // switch off the Update that must show it again.
    auto& notice = canvas.gameObject().AddComponent<SaveNotice>();
    Image& strip = SceneKit::AddImage("strip", root, "", {0.5f, 1}, {1000, 72}, {0, -40});
    strip.color = Palette::kInk;
    strip.color.a = 0.8f;
    strip.raycastTarget = false;
    // A non-empty key makes AddLabel attach the LocalizedText that is fetched below.
    Text& text = SceneKit::AddLabel("text", *strip.gameObject().GetComponent<RectTransform>(), "",
                                    40, Palette::kCream, {0.5f, 0.5f}, {960, 64}, {},
                                    KeyOf(SaveProblem::CannotWrite));
    notice.label = text.gameObject().GetComponent<LocalizedText>();
    notice.strip = &strip.gameObject();
    strip.gameObject().SetActive(false);
}

}  // namespace bt
