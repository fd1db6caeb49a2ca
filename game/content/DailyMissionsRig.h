#pragma once
namespace game::content {

// The object tagged "DailyMissions": the missions clock, the container with the authored table
// parsed in, and the automatic showing of the missions screen.
void DailyMissionsRig();

}  // namespace game::content
