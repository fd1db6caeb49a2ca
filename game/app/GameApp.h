#pragma once
#include "game/app/GameCommandLine.h"

namespace game::app {

// Another copy of the game holds the data folder: try again once it has ended.
inline constexpr int kDataFolderBusyExitCode = 75;

// Sets up the data folder, log, preferences and devices, then runs the game; returns the exit status.
int RunGame(const GameOptions& gameOptions);

}  // namespace game::app
