/*
 * Switches on the condition's kind, fetches the current value from the preference store, the audio
 * device, the scenes or the live objects, writes it into `got` as text and compares it with the
 * wanted one. A missing key is an ordinary answer, while an object without a label or an ambiguous
 * button ends in a ScriptError. Nothing is kept between calls, so ScenarioDriver can ask again
 * after each frame of an `until`.
 */
#include "app/driver/ConditionProbe.h"

#include <sstream>
#include <variant>

#include "app/driver/ObjectFinder.h"
#include "app/driver/ScriptError.h"
#include "app/driver/UiProbe.h"
#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PrefStore.h"

namespace bt::ConditionProbe {

namespace {

// Text is put in quotes so that a report tells the stored text "5" from the number 5.
std::string Shown(const PrefValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        std::ostringstream out;
        out << *f;
        return out.str();
    }
    return "\"" + std::get<std::string>(v) + "\"";
}

}  // namespace

// Gives an empty list when nothing matches; the callers, Holds and the `press` command, insist on
// exactly one.
std::vector<GameObject*> ActiveButtons(const std::string& name) {
    std::vector<GameObject*> buttons;
    for (GameObject* o : ObjectFinder::FindAll(name))
        if (o->activeInHierarchy() && UiProbe::HasButton(*o)) buttons.push_back(o);
    return buttons;
}

bool Holds(const Condition& c, int line, const Sources& sources, std::string& got) {
    using Kind = Condition::Kind;
    using ScriptWords::Comparison;
    // Texts know only equal or not equal, so they test (match) == equal: stored "a" against wanted
    // "b" gives false == false, which holds for an unequal comparison.
    bool equal = c.op == Comparison::Equal;
    auto number = [&](double value) {
        std::ostringstream out;
        out << value;
        got = out.str();
        return ScriptWords::Compare(value, c.op, std::get<double>(c.value));
    };
    switch (c.kind) {
        case Kind::PrefAbsent: {
            auto it = sources.store.All().find(c.subject);
            got = it == sources.store.All().end() ? "absent" : Shown(it->second);
            return it == sources.store.All().end();
        }
        case Kind::Pref: {
            auto it = sources.store.All().find(c.subject);
            if (it == sources.store.All().end()) {
                got = "absent";
                return false;
            }
            got = Shown(it->second);
            auto* wantedText = std::get_if<std::string>(&c.value);
            if (auto* s = std::get_if<std::string>(&it->second))
                return wantedText && (*s == *wantedText) == equal;
            // Text against a number never holds, whichever side is the text and even when the
            // comparison is for inequality.
            if (wantedText) return false;
            // Each kind widened on its own: a conditional of int and float is a float, and a
            // float holds whole numbers exactly only up to 2^24.
            if (auto* i = std::get_if<int32_t>(&it->second))
                return ScriptWords::Compare(*i, c.op, std::get<double>(c.value));
            return ScriptWords::Compare(std::get<float>(it->second), c.op,
                                        std::get<double>(c.value));
        }
        case Kind::Text: {
            GameObject& o = ObjectFinder::FindOne(c.subject, line);
            auto text = UiProbe::LabelText(o);
            if (!text) throw ScriptError(line, c.subject + " has no label");
            got = "\"" + *text + "\"";
            return (*text == std::get<std::string>(c.value)) == equal;
        }
        case Kind::Active: {
            // No match leaves this false, so a condition that wants an object inactive also holds
            // when the object does not exist.
            bool any = false;
            for (GameObject* o : ObjectFinder::FindAll(c.subject))
                any = any || o->activeInHierarchy();
            got = any ? "true" : "false";
            return any == std::get<bool>(c.value);
        }
        case Kind::Interactable: {
            std::vector<GameObject*> buttons = ActiveButtons(c.subject);
            // Only active buttons are counted, so an inactive one of the same name does not make
            // the subject ambiguous.
            if (buttons.size() != 1)
                throw ScriptError(
                    line, std::to_string(buttons.size()) + " active buttons named " + c.subject);
            bool on = UiProbe::Interactable(*buttons.front());
            got = on ? "true" : "false";
            return on == std::get<bool>(c.value);
        }
        case Kind::Count: {
            // rfind from position 0 tests just the start of the subject: "tag:Block" looks up the
            // tag "Block", anything else is an object path.
            bool byTag = c.subject.rfind("tag:", 0) == 0;
            auto all = byTag ? ObjectFinder::FindTagged(c.subject.substr(4))
                             : ObjectFinder::FindAll(c.subject);
            int n = 0;
            // Inactive objects are found too but add nothing to the count.
            for (GameObject* o : all) n += o->activeInHierarchy() ? 1 : 0;
            return number(n);
        }
        case Kind::Sound:
            return number(sources.audio.PlayedCount("Sound/" + c.subject));
        case Kind::Scene:
            return number(sources.scenes.activeScene().buildIndex());
        case Kind::TimeScale:
            return number(Time::timeScale);
    }
    return false;
}

}  // namespace bt::ConditionProbe
