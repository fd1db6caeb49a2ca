#pragma once
#include "game/app/GameCommandLine.h"

namespace game::app {

// Sets up the data folder, log, preferences and devices, then runs the game; returns the exit status.
int RunGame(const GameOptions& gameOptions);

}  // namespace game::app
