#pragma once

namespace game::app {

inline constexpr const char* kStartupScene = "loading";
inline constexpr const char* kInitObject = "InitObject";

// Registers the scene the program starts in: the kept service objects, the loading bar, the consent
// screen and the loader that brings in the game scene.
void RegisterStartupScene();

}  // namespace game::app
