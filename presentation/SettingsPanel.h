#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

namespace bt {

class GameObject;
class Image;
class Text;

// The settings panel of the town and of the level: the music, sound and vibration switches and
// the language, cycled between two arrows. It keeps nothing of its own: Setting redraws it from
// the store, and every switch writes the store, then takes effect at once. Opening and closing it
// is the scene's button controller's, which also decides whether it may open.
class SettingsPanel : public Component {
  public:
    static constexpr float kKnobX = 164;  // knob's local x when on; off is the mirror

    std::vector<Image*> setImg;          // 0..2 the switches' filled tracks, 3..5 their icons
    std::vector<std::string> setSprite;  // the icon of a switch that is on (0) and off (1)
    std::vector<GameObject*> setBtn;     // the switches' knobs, in the same order
    Text* languageText = nullptr;        // the current language's name
    GameObject* close = nullptr;         // the town's note that Close puts away; none in a level

    // Shows the stored switches and the current language.
    void Setting();
    // Each flips its switch, stores 1 (on) or 0 (off) and applies it: music and effects volume,
    // the haptics switch.
    void Music();
    void Sound();
    void Shock();
    // The previous and next language of the list, English -> Chinese -> Arabic -> English: every
    // scene text follows at once and the choice is kept.
    void Left();
    void Right();
    // Puts the town's note away.
    void Close();

  private:
    void Toggle(size_t which);
    void ShowSwitch(size_t which, bool on);
    void StepLanguage(int step);
    std::array<TweenHandle, 3> fillTweens_;
    std::array<TweenHandle, 3> knobTweens_;
};

}  // namespace bt
