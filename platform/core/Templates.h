#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/GameObject.h"

namespace bt {

// Named factories that build an object tree: the engine's object templates. A copy is named
// after the template followed by "(Clone)".
class Templates {
  public:
    using Factory = std::function<void(GameObject& root)>;

    // The factory fills in a fresh root object that already carries the template's name.
    static void Register(const std::string& name, Factory factory);
    // Registers the factory unless the name is taken: a scene built again brings the same
    // templates again, and the first registration stays.
    static void RegisterOnce(const std::string& name, Factory factory);
    [[nodiscard]] static bool Has(const std::string& name);
    // Builds a copy at a world position (under parent when given). Throws std::out_of_range
    // for an unknown template.
    static GameObject& Instantiate(const std::string& name, Vec3 position = {},
                                   GameObject* parent = nullptr, float rotation = 0);
    static void Clear();

  private:
    static std::map<std::string, Factory>& Registry();
};

}  // namespace bt
