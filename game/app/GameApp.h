#pragma once
#include "engine/app/CommandLine.h"

namespace game::app {

// Sets up the data folder, log, preferences and devices, then runs the game; returns the exit status.
int RunGame(const engine::Options& options);

}  // namespace game::app
