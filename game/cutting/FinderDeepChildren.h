#pragma once
// Breadth-first search of a hierarchy for components of one type, the root included.
#include <deque>
#include <vector>

#include "engine/core/SceneObject.h"

namespace game::level {

class CutableObject;

struct FinderDeepChildren {
    // One component per object (its first of the type), only from objects active in the hierarchy.
    template <typename T>
    static std::vector<T*> FindDeepChild(engine::Transform& aParent) {
        std::vector<T*> found;
        std::deque<engine::Transform*> queue{&aParent};
        while (!queue.empty()) {
            engine::Transform* current = queue.front();
            queue.pop_front();
            if (current->ActiveInHierarchy()) {
                if (T* component = current->GetComponent<T>()) found.push_back(component);
            }
            for (int i = 0; i < current->ChildCount(); ++i) queue.push_back(&current->Child(i));
        }
        return found;
    }

    static std::vector<CutableObject*> FindDeepChild(engine::Transform& aParent);
};

}  // namespace game::level
