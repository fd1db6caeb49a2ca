#pragma once
// Registers the sprint counter and the worlds progress bar with the screen layouts. Safe to call more than once.

namespace game::level {

void RegisterSprintsLayoutTypes();

}  // namespace game::level
