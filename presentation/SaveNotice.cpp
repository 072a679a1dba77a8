/*
 * Shows a strip over every scene while saving fails, and for a limited time after start-up when
 * the store reports damage. Update polls the save problem each frame and chooses between the two
 * messages; a current problem outranks the damage news. CreateIn builds the canvas, strip and
 * label and hands them to the component.
 */
#include "presentation/SaveNotice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizedText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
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
// How long the news of a damaged save stays up, in real seconds.
constexpr float kDamageSeconds = 10;

// The default also answers for None, but Update returns before asking for that key.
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
    // Runs down even while a save problem holds the strip, so the damage news may be cut short or
    // never seen.
    damageLeft_ -= Time::unscaledDeltaTime;
    if (problem == SaveProblem::None && damageLeft_ > 0) {
        ShowDamage();
        return;
    }
    // An unchanged problem needs no work, unless the damage text is up: when its time runs out the
    // problem can still be None, and without the second test the strip would never be hidden.
    if (problem == shown_ && !showingDamage_) return;
    shown_ = problem;
    showingDamage_ = false;
    strip->SetActive(problem != SaveProblem::None);
    if (problem == SaveProblem::None) return;
    label->key = KeyOf(problem);
    label->Localize();
}

// Written each frame, so that a change of language, which writes the bare text, lasts a frame.
void SaveNotice::ShowDamage() {
    const PrefStore* store = PlayerPrefs::store();
    if (store == nullptr || !store->damage()) return;
    std::string said = LocalizationManager::Translate("saveDamaged");
    // Puts the kept count in place of the three characters "{0}"; a translation without them is
    // shown as it is.
    if (const size_t at = said.find("{0}"); at != std::string::npos)
        said.replace(at, 3, std::to_string(store->damage()->kept));
    Text& text = *label->gameObject().GetComponent<Text>();
    // The strip and key are set once per showing; after that only a differing text is written.
    if (!showingDamage_) {
        showingDamage_ = true;
        strip->SetActive(true);
        label->key = "saveDamaged";
    }
    if (text.text != said) text.text = said;
}

void SaveNotice::Start() {
    const PrefStore* store = PlayerPrefs::store();
    if (store != nullptr && store->damage()) damageLeft_ = kDamageSeconds;
}

void SaveNotice::CreateIn() {
    Canvas& canvas = UI::CreateCanvas("SaveNotice", false, kSortingOrder);
    auto& root = *canvas.gameObject().GetComponent<RectTransform>();
    // The component sits on the canvas and not on the strip, which it switches on and off itself.
    auto& notice = canvas.gameObject().AddComponent<SaveNotice>();
    Image& strip = SceneKit::AddImage("strip", root, "", {0.5f, 1}, {1000, 72}, {0, -40});
    strip.color = Palette::kInk;
    strip.color.a = 0.8f;
    strip.raycastTarget = false;
    Text& text = SceneKit::AddLabel("text", *strip.gameObject().GetComponent<RectTransform>(), "",
                                    40, Palette::kCream, {0.5f, 0.5f}, {960, 64}, {},
                                    KeyOf(SaveProblem::CannotWrite));
    notice.label = text.gameObject().GetComponent<LocalizedText>();
    notice.strip = &strip.gameObject();
    strip.gameObject().SetActive(false);
}

}  // namespace bt
