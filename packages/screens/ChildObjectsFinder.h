#pragma once
// Breadth-first list of an object and everything below it.
#include <vector>

namespace engine {
class SceneObject;
}

namespace packages::screens {

class ChildObjectsFinder {
public:
    // The parent first, then level by level, children in index order.
    static std::vector<engine::SceneObject*> FindDeepChildren(engine::SceneObject& parent);
};

}  // namespace packages::screens
