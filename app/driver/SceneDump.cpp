/*
 * Builds one JSON document from the active and persistent scenes, the live balls and the
 * preference store, and returns it as indented text. Node walks each object tree from its roots
 * downwards; the game state is only read.
 */
#include "app/driver/SceneDump.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/driver/UiProbe.h"
#include "level/BallBounce.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PrefStore.h"

namespace bt {

namespace {

// Tag, text, interactable and children appear only where the object has them, so a missing
// "interactable" means no button rather than a disabled one. "active" is the object's own flag: a
// child can show true under an inactive parent.
nlohmann::json Node(const GameObject& o) {
    nlohmann::json node{{"name", o.name}, {"active", o.activeSelf()}};
    if (!o.tag.empty()) node["tag"] = o.tag;
    if (auto text = UiProbe::LabelText(o)) node["text"] = *text;
    if (UiProbe::HasButton(o)) node["interactable"] = UiProbe::Interactable(o);
    if (o.childCount() > 0) {
        auto& children = node["children"] = nlohmann::json::array();
        for (const auto& c : o.children()) children.push_back(Node(*c));
    }
    return node;
}

nlohmann::json Roots(const Scene& scene) {
    // Made an array up front, so a scene without objects gives [] and not null.
    auto roots = nlohmann::json::array();
    for (const auto& r : scene.roots()) roots.push_back(Node(*r));
    return roots;
}

// Every live ball with its position and velocity, world units, so a script can tell where each
// one is and where it is going.
nlohmann::json Balls() {
    auto balls = nlohmann::json::array();
    for (BallBounce* ball : FindObjectsOfType<BallBounce>()) {
        const GameObject& o = ball->gameObject();
        Vec3 p = o.transform().position();
        const auto* body = o.GetComponent<Rigidbody2D>();
        // A ball without a body is still listed, with zero velocity.
        Vec2 v = body ? body->velocity() : Vec2{};
        balls.push_back({{"name", o.name}, {"x", p.x}, {"y", p.y}, {"vx", v.x}, {"vy", v.y}});
    }
    return balls;
}

}  // namespace

std::string SceneDump(const SceneManager& scenes, const PrefStore& store) {
    const Scene& active = scenes.activeScene();
    nlohmann::json prefs = nlohmann::json::object();
    // Sorted, so two dumps of the same state compare equal as text.
    std::map<std::string, const PrefValue*> sorted;
    // The map points at the store's own values, which must stay unchanged until the loop below has
    // copied them.
    for (const auto& [key, value] : store.All()) sorted[key] = &value;
    for (const auto& [key, value] : sorted)
        std::visit([&, k = key](const auto& v) { prefs[k] = v; }, *value);
    nlohmann::json out{{"scene", {{"buildIndex", active.buildIndex()}, {"name", active.name()}}},
                       {"objects", Roots(active)},
                       {"persistent", Roots(scenes.persistentScene())},
                       {"balls", Balls()},
                       {"prefs", prefs}};
    return out.dump(2);
}

}  // namespace bt
