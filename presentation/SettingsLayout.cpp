#include "presentation/SettingsLayout.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/localization/RtlMirror.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "presentation/SettingsPanel.h"

namespace bt {

namespace {

using SceneKit::AddButton;
using SceneKit::AddImage;
using SceneKit::AddLabel;

constexpr float kPanelWidth = 960;
constexpr Vec2 kRowSize{860, 150};
constexpr Vec2 kTrackSize{440, 110};
constexpr float kRowStep = 170;
constexpr float kFirstRowFromTop = 300;  // below the title ribbon
// The right part of a row, where a switch or the language chooser sits.
constexpr float kControlX = 190;

RectTransform& RectOf(Component& c) {
    return *c.gameObject().GetComponent<RectTransform>();
}

// A row of the panel: its backdrop strip, its picture and its keyed label.
// Rows are counted from the panel's top edge.
Vec2 RowAt(int row) {
    return {0, -kFirstRowFromTop - row * kRowStep};
}

RectTransform& AddRow(RectTransform& panel, const std::string& name, int row,
                      const std::string& icon, const std::string& key) {
    Image& strip =
        AddImage(name, panel, "sprites/ui/settings_row.svg", {0.5f, 1}, kRowSize, RowAt(row));
    RectTransform& rect = RectOf(strip);
    strip.gameObject().AddComponent<RtlMirror>();
    AddImage("icon", rect, icon, {0.5f, 0.5f}, {96, 96}, {-350, 4});
    AddLabel("label", rect, "", 54, Palette::kCocoa, {0.5f, 0.5f}, {240, 100}, {-180, 4}, key);
    return rect;
}

// A switch: the grey track, the filled track over it and the knob with the state icon. The
// whole track is the button, so a tap anywhere on it flips the switch.
void AddSwitch(SettingsPanel& settings, RectTransform& row, size_t which,
               const std::string& handler, void (SettingsPanel::*toggle)()) {
    Image& track = AddImage(handler, row, "sprites/ui/toggle_track.svg", {0.5f, 0.5f}, kTrackSize,
                            {kControlX, 0});
    track.gameObject().AddComponent<Button>().onClick.AddListener(
        [&settings, toggle] { (settings.*toggle)(); }, handler);
    RectTransform& trackRect = RectOf(track);
    Image& fill = AddImage("setImg" + std::to_string(which), trackRect,
                           "sprites/ui/toggle_fill.svg", {0.5f, 0.5f}, kTrackSize);
    fill.type = Image::Type::Filled;
    fill.raycastTarget = false;
    Image& knob =
        AddImage("setBtn" + std::to_string(which), trackRect, "sprites/ui/toggle_knob.svg",
                 {0.5f, 0.5f}, {120, 120}, {SettingsPanel::kKnobX, 0});
    knob.raycastTarget = false;
    Image& icon = AddImage("setImg" + std::to_string(which + 3), RectOf(knob),
                           settings.setSprite[0], {0.5f, 0.5f}, {64, 64}, {0, 4});
    icon.raycastTarget = false;
    settings.setImg[which] = &fill;
    settings.setImg[which + 3] = &icon;
    settings.setBtn[which] = &knob.gameObject();
}

// One group, so a right-to-left row moves it whole and its arrows keep their sides.
void AddLanguageChooser(SettingsPanel& settings, RectTransform& row) {
    RectTransform& chooser =
        SceneKit::Place("chooser", row, {0.5f, 0.5f}, {430, 110}, {kControlX, 0});
    AddButton("Left", chooser, "sprites/ui/arrow_left.svg", "", {0.5f, 0.5f}, {100, 100},
              [&settings] { settings.Left(); }, {-165, 0});
    // Written by the panel from the language list, so it carries no key.
    Text& name =
        AddLabel("languageText", chooser, "", 54, Palette::kInk, {0.5f, 0.5f}, {220, 90}, {0, 2});
    name.bold = true;
    settings.languageText = &name;
    AddButton("Right", chooser, "sprites/ui/arrow_right.svg", "", {0.5f, 0.5f}, {100, 100},
              [&settings] { settings.Right(); }, {165, 0});
}

void AddNote(SettingsPanel& settings, RectTransform& panel) {
    Image& note = AddImage("close", panel, "sprites/ui/settings_note.svg", {0.5f, 1}, {860, 130},
                           RowAt(4) + Vec2{0, -10});
    RectTransform& rect = RectOf(note);
    note.gameObject().AddComponent<RtlMirror>();
    AddLabel("noteText", rect, "", 44, Palette::kCocoa, {0.5f, 0.5f}, {660, 100}, {-40, 4},
             "settingsNote");
    AddButton("Close", rect, "sprites/ui/button_close.svg", "", {0.5f, 0.5f}, {80, 80},
              [&settings] { settings.Close(); }, {375, 4});
    settings.close = &note.gameObject();
}

}  // namespace

SettingsPanel& BuildSettingsPanel(RectTransform& parent, std::function<void()> setClose,
                                  bool note) {
    // Four rows under the title, and room for the note where there is one.
    float height = kFirstRowFromTop + 3 * kRowStep + 220 + (note ? kRowStep : 0);
    RectTransform& panel =
        SceneKit::AddPanel("set", parent, "settingsTitle", {kPanelWidth, height});
    auto& settings = panel.gameObject().AddComponent<SettingsPanel>();
    settings.setSprite = {"sprites/ui/toggle_on.svg", "sprites/ui/toggle_off.svg"};
    settings.setImg.resize(6);
    settings.setBtn.resize(3);

    AddSwitch(settings, AddRow(panel, "musicRow", 0, "sprites/ui/icon_music.svg", "music"), 0,
              "Music", &SettingsPanel::Music);
    AddSwitch(settings, AddRow(panel, "soundRow", 1, "sprites/ui/icon_sound.svg", "sound"), 1,
              "Sound", &SettingsPanel::Sound);
    AddSwitch(settings, AddRow(panel, "shockRow", 2, "sprites/ui/icon_shock.svg", "vibration"), 2,
              "Shock", &SettingsPanel::Shock);
    AddLanguageChooser(settings,
                       AddRow(panel, "languageRow", 3, "sprites/ui/icon_language.svg", "language"));
    if (note) AddNote(settings, panel);

    AddButton("SetClose", panel, "sprites/ui/button_close.svg", "", {0.93f, 0.955f}, {110, 110},
              std::move(setClose))
        .gameObject()
        .AddComponent<RtlMirror>()
        .what = RtlMirror::What::OwnPlace;
    return settings;
}

}  // namespace bt
