#pragma once
// The calendar's day tiles, in day order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace packages::screens::rewards {

class DaysInfoComponent final : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<engine::Ref<engine::SceneObject>> daysSprites;

    // Appends every child, in child order.
    void InitialAllChildSprites() {
        for (int i = 0; i < Object().ChildCount(); ++i) daysSprites.emplace_back(&Object().Child(i));
    }
};

}  // namespace packages::screens::rewards
