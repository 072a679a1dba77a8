#pragma once

#include <string>
#include <vector>

namespace bt {

class GameObject;

// Resolves the driver's object names: "a/b/c" is an object named c inside an object b (at any
// depth) inside an object a. Looks at the active and persistent scenes, live objects only.
class ObjectFinder {
  public:
    // Every live object the path names, active or not, in hierarchy order.
    [[nodiscard]] static std::vector<GameObject*> FindAll(const std::string& path);
    // The single active match, else the single inactive one; throws ScriptError naming the
    // candidates when there is none or more than one.
    [[nodiscard]] static GameObject& FindOne(const std::string& path, int line);
    // Objects tagged `tag` (the driver's "tag:Block" form).
    [[nodiscard]] static std::vector<GameObject*> FindTagged(const std::string& tag);
};

}  // namespace bt
