/*
 * Uses the result list as its own work queue, so the walk needs neither recursion nor a second
 * container.
 */
#include "packages/screens/ChildObjectsFinder.h"

#include "engine/core/SceneObject.h"

namespace packages::screens {

std::vector<engine::SceneObject*> ChildObjectsFinder::FindDeepChildren(engine::SceneObject& parent) {
    std::vector<engine::SceneObject*> found{&parent};
    // The size is read again on each pass because the body appends children.
    for (std::size_t next = 0; next < found.size(); ++next) {
        engine::SceneObject& object = *found[next];
        for (int i = 0; i < object.ChildCount(); ++i) found.push_back(&object.Child(i));
    }
    return found;
}

}  // namespace packages::screens
