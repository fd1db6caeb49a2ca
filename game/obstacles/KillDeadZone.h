#pragma once
// Disarms a dead zone, one "Fail" object per call (an animation event, once the danger has passed).
// The zone's fail objects are named in the template, so which one goes first never depends on the scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::obstacles {

class KillDeadZone final : public engine::Behaviour {
public:
    void KillDeadthZone();

    std::vector<engine::Ref<engine::SceneObject>> _failObjects;
};

}  // namespace game::obstacles
