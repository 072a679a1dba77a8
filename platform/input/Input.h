#pragma once

#include <set>
#include <vector>

#include "platform/core/Vec.h"

namespace bt {

enum class Key { Escape, Space, Left, Right, A, D, F11, Enter };

// The primary pointer (mouse or first finger) and the keys, in screen pixels (origin top left).
class Input {
  public:
    [[nodiscard]] static bool GetMouseButtonDown() { return state().pressed && !state().claimed; }
    [[nodiscard]] static bool GetMouseButton() { return state().held && !state().claimed; }
    [[nodiscard]] static bool GetMouseButtonUp() { return state().released && !state().claimed; }
    [[nodiscard]] static Vec2 mousePosition() { return state().pointer; }
    [[nodiscard]] static float wheelDelta() { return state().wheel; }
    [[nodiscard]] static bool GetKeyDown(Key k) { return state().keysDown.count(k) > 0; }
    [[nodiscard]] static bool GetKey(Key k) { return state().keysHeld.count(k) > 0; }

    // What the backend writes while it turns its events into input.
    struct State {
        Vec2 pointer;
        bool pressed = false;
        bool held = false;
        bool released = false;
        bool claimed = false;  // see ClaimPointer
        float wheel = 0;
        std::set<Key> keysDown;
        std::set<Key> keysHeld;
    };
    static State& state() {
        static State s;
        return s;
    }
    // Clears the one-frame edges before a new frame's events come in.
    static void BeginFrame() {
        auto& s = state();
        if (!s.held) s.claimed = false;
        s.pressed = s.released = false;
        s.wheel = 0;
        s.keysDown.clear();
    }
    // Backend helpers: the pointer going down / up at a screen point.
    static void PointerDown(Vec2 p) {
        auto& s = state();
        s.pointer = p;
        s.pressed = s.held = true;
    }
    static void PointerUp(Vec2 p) {
        auto& s = state();
        s.pointer = p;
        s.held = false;
        s.released = true;
    }
    static void PointerMove(Vec2 p) { state().pointer = p; }
    static void KeyDown(Key k) {
        state().keysDown.insert(k);
        state().keysHeld.insert(k);
    }
    static void KeyUp(Key k) { state().keysHeld.erase(k); }

    // A layer over the game (the ad on screen) takes the pointer: until the gesture under way
    // ends, the queries above read no press, hold or release, so nothing of a gesture that began
    // or ended on that layer reaches the game. The layer itself reads state().
    static void ClaimPointer() { state().claimed = true; }
    [[nodiscard]] static bool pointerClaimed() { return state().claimed; }

    // Input made by code rather than a device (the scenario driver, the built-in player): it is
    // taken in at the start of the next frame, after the device's own events.
    enum class Injected { PointerDown, PointerMove, PointerUp, KeyPress };
    static void Inject(Injected kind, Vec2 point = {}, Key key = Key::Space) {
        queue().push_back({kind, point, key});
    }
    static void ApplyInjected() {
        for (const Event& e : queue()) {
            switch (e.kind) {
                case Injected::PointerDown:
                    PointerDown(e.point);
                    break;
                case Injected::PointerMove:
                    PointerMove(e.point);
                    break;
                case Injected::PointerUp:
                    PointerUp(e.point);
                    break;
                case Injected::KeyPress:
                    // Pressed and released within the frame: down this frame, not held after it.
                    KeyDown(e.key);
                    KeyUp(e.key);
                    break;
            }
        }
        queue().clear();
    }
    static void Reset() {
        state() = {};
        queue().clear();
    }

  private:
    struct Event {
        Injected kind;
        Vec2 point;
        Key key;
    };
    static std::vector<Event>& queue() {
        static std::vector<Event> events;
        return events;
    }
};

}  // namespace bt
