#pragma once
// The methods of obstacles, hostages and pick-ups that their animations call by name.

namespace game::obstacles {

// Registers them once per run (later calls do nothing).
void RegisterObstacleAnimationEvents();

}  // namespace game::obstacles
