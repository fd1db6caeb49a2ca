#pragma once
// The screens scene "ScreenScene": the canvas "LunavexScreens" with its fifteen screen roots, built
// from its layout file.
#include "engine/core/Scene.h"

namespace game::content {

inline constexpr const char* ScreenSceneName = "ScreenScene";

// Everything the game's layouts may name: the screens package's types and the game's own.
void RegisterScreenLayoutTypes();
void BuildScreenScene(engine::Scene& scene);
void RegisterScreenScene();

}  // namespace game::content
