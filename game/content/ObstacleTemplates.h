#pragma once
// The block templates with living parts: caged hostages, diamonds, the big crystal, the dice, presses,
// power rollers, the anvil over an enemy, the cannon that shoots at a cauldron enemy, a crumbling bridge,
// the elevator, the screw barrier, the rotor blades and the ride platform. They join the "GameObstacles"
// library with the other blocks.
#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/content/GameObstacles.h"

namespace game::content {

struct ObstacleTemplate {
    ObstacleInfo info;
    std::function<void(engine::SceneObject&)> build;
};

const std::vector<ObstacleTemplate>& InteractiveObstacleTemplates();

}  // namespace game::content
