#pragma once

namespace game::app {

inline constexpr const char* kStartupScene = "loading";

// Registers the scene the program starts in.
void RegisterStartupScene();

}  // namespace game::app
