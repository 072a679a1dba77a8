/*
 * Keeps a process-wide table of named factories and builds game objects from it. Instantiate
 * creates an empty object, lets the factory fill it, then applies the clone name and placement.
 */
#include "platform/core/Templates.h"

#include <stdexcept>

namespace bt {

std::map<std::string, Templates::Factory>& Templates::Registry() {
    static std::map<std::string, Factory> registry;
    return registry;
}

void Templates::Register(const std::string& name, Factory factory) {
    Registry()[name] = std::move(factory);
}

void Templates::RegisterOnce(const std::string& name, Factory factory) {
    // The first registration stays; Register instead replaces an earlier one.
    Registry().try_emplace(name, std::move(factory));
}

bool Templates::Has(const std::string& name) {
    return Registry().count(name) > 0;
}

GameObject& Templates::Instantiate(const std::string& name, Vec3 position, GameObject* parent,
                                   float rotation) {
    auto it = Registry().find(name);
    if (it == Registry().end()) throw std::out_of_range("no object template named " + name);
    GameObject& root = GameObject::Create(name, parent);
    try {
        it->second(root);
    } catch (...) {
        // A half-built copy must not linger in the scene.
        GameObject::Destroy(root);
        throw;
    }
    // Set after the factory has run, so the name and placement here override its own: "Coin" ends
    // as "Coin(Clone)".
    root.name = name + "(Clone)";
    root.transform().SetPosition(position);
    root.transform().SetLocalRotation(rotation);
    return root;
}

void Templates::Clear() {
    Registry().clear();
}

}  // namespace bt
