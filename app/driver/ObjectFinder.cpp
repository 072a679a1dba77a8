/*
 * Finds game objects by going through the objects of the current engine's scenes and filtering
 * them. A path is matched from its end: first the object's own name, then its ancestors upwards.
 * FindOne narrows the result of FindAll to a single object, while FindTagged compares tags only.
 * Destroyed objects are skipped, and the pointers handed out do not own what they point to.
 */
#include "app/driver/ObjectFinder.h"

#include "app/driver/ScriptError.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace bt {

namespace {

// Gives at least one part, even for an empty path, which parts.back() and parts.size() - 1 rely
// on. `a/b` gives a and b.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Walks up from the candidate matching the remaining names, nearest ancestor first; taking the
// nearest match is enough for a chain of "somewhere inside" steps.
bool AncestorsMatch(const GameObject& candidate, const std::vector<std::string>& parts) {
    const GameObject* at = candidate.parent();
    // For a/b/c this looks for b, then a; the candidate itself was already matched against c.
    // Stepping to the parent after each match keeps one ancestor from standing for two names, so
    // a/a/c needs two ancestors named a.
    for (size_t i = parts.size() - 1; i-- > 0;) {
        while (at && at->name != parts[i]) at = at->parent();
        if (!at) return false;
        at = at->parent();
    }
    return true;
}

// Writes each object with its full path from the root, such as `Menu/Play, Shop/Play`, which shows
// how a longer name could tell them apart.
std::string Describe(const std::vector<GameObject*>& objects) {
    std::string out;
    for (const GameObject* o : objects) {
        std::string path = o->name;
        for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
        out += (out.empty() ? "" : ", ") + path + (o->activeInHierarchy() ? "" : " (inactive)");
    }
    return out;
}

}  // namespace

std::vector<GameObject*> ObjectFinder::FindAll(const std::string& path) {
    auto parts = SplitPath(path);
    std::vector<GameObject*> found;
    Engine::Current().scenes().ForEachObject([&](GameObject& o) {
        if (!o.isDestroyed() && o.name == parts.back() && AncestorsMatch(o, parts))
            found.push_back(&o);
    });
    return found;
}

GameObject& ObjectFinder::FindOne(const std::string& path, int line) {
    auto all = FindAll(path);
    if (all.empty()) throw ScriptError(line, "no object named " + path);
    std::vector<GameObject*> active;
    for (GameObject* o : all)
        if (o->activeInHierarchy()) active.push_back(o);
    // Inactive objects count only when nothing is active: one active and two inactive matches give
    // the active one, two inactive matches alone are refused.
    const auto& pool = active.empty() ? all : active;
    if (pool.size() != 1)
        throw ScriptError(line, "several objects named " + path + ": " + Describe(pool));
    return *pool.front();
}

std::vector<GameObject*> ObjectFinder::FindTagged(const std::string& tag) {
    std::vector<GameObject*> found;
    Engine::Current().scenes().ForEachObject([&](GameObject& o) {
        if (!o.isDestroyed() && o.tag == tag) found.push_back(&o);
    });
    return found;
}

}  // namespace bt
