// What the page's tests and benchmarks may ask the running game, from the browser's console or
// its DevTools protocol: the scene, an object's place on screen and its text, a saved value. They
// read and never change anything: the tests play through real taps on the canvas.
#include <emscripten/emscripten.h>

#include <string>

#include "app/driver/ObjectFinder.h"
#include "app/driver/UiProbe.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
std::string reply;

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}
}  // namespace

extern "C" {

// The build index of the scene on screen, -1 before the first.
EMSCRIPTEN_KEEPALIVE int bt_scene() {
    if (!bt::Engine::HasCurrent()) return -1;
    return bt::Engine::Current().scenes().activeScene().buildIndex();
}

// JSON of the object the driver's path names (the active one when several are): whether it is
// there and active, its centre on the canvas in drawable pixels, and its label's text if any.
EMSCRIPTEN_KEEPALIVE const char* bt_object(const char* path) {
    reply = "{\"found\":false}";
    if (!bt::Engine::HasCurrent()) return reply.c_str();
    bt::GameObject* chosen = nullptr;
    for (bt::GameObject* object : bt::ObjectFinder::FindAll(path)) {
        if (!chosen || (object->activeInHierarchy() && !chosen->activeInHierarchy()))
            chosen = object;
    }
    if (!chosen) return reply.c_str();
    bt::Vec2 at = bt::UiProbe::ScreenCenter(*chosen);
    reply = "{\"found\":true,\"active\":" +
            std::string(chosen->activeInHierarchy() ? "true" : "false") +
            ",\"x\":" + std::to_string(at.x) + ",\"y\":" + std::to_string(at.y);
    if (auto text = bt::UiProbe::LabelText(*chosen)) reply += ",\"text\":" + Quoted(*text);
    reply += "}";
    return reply.c_str();
}

// A saved whole number, or `fallback` when the key is absent or the game has closed.
EMSCRIPTEN_KEEPALIVE int bt_pref_int(const char* key, int fallback) {
    if (!bt::Engine::HasCurrent()) return fallback;
    return bt::PlayerPrefs::GetInt(key, fallback);
}

// A saved text, or "" when the key is absent.
EMSCRIPTEN_KEEPALIVE const char* bt_pref_string(const char* key) {
    reply = bt::Engine::HasCurrent() ? bt::PlayerPrefs::GetString(key) : "";
    return reply.c_str();
}
}
