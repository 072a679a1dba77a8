/*
 * Writes the active scene, the persistent scene and the stored prefs as one JSON text. Each scene
 * is walked from its roots down through the children, with labels and buttons read through the
 * same UiProbe calls the conditions use.
 */
#include "app/driver/SceneDump.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/driver/UiProbe.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PrefStore.h"

namespace bt {

namespace {

// `active` is the object's own flag, so a child of an inactive parent can still show true. Tag,
// text, interactable and children are left out where the object has none.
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
    // Starts as an array, so a scene without objects gives [] and not null.
    auto roots = nlohmann::json::array();
    for (const auto& r : scene.roots()) roots.push_back(Node(*r));
    return roots;
}

}  // namespace

std::string SceneDump(const SceneManager& scenes, const PrefStore& store) {
    const Scene& active = scenes.activeScene();
    nlohmann::json prefs = nlohmann::json::object();
    // Sorted, so two dumps of the same state compare equal as text.
    std::map<std::string, const PrefValue*> sorted;
    // Keeps pointers to the store's own values, which stay good because nothing changes the store
    // before they are read below.
    for (const auto& [key, value] : store.All()) sorted[key] = &value;
    for (const auto& [key, value] : sorted)
        std::visit([&, k = key](const auto& v) { prefs[k] = v; }, *value);
    nlohmann::json out{{"scene", {{"buildIndex", active.buildIndex()}, {"name", active.name()}}},
                       {"objects", Roots(active)},
                       {"persistent", Roots(scenes.persistentScene())},
                       {"prefs", prefs}};
    return out.dump(2);
}

}  // namespace bt
