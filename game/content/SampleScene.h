#pragma once
// The game scene "SampleScene": the level services, the level store, the map rig with the finish
// templates, the hero at the start block, the camera, the aim bar, and the
// level manager that loads the screens scene beside it.
#include "engine/core/Scene.h"

namespace game::content {

inline constexpr const char* SampleSceneName = "SampleScene";
inline constexpr float HeroStartX = 6;
// The object the screens manager takes the game state and the level loader from.
inline constexpr const char* LevelManagerName = "LevelManager";

void BuildSampleScene(engine::Scene& scene);
// Registers the game scene and the screens scene it loads.
void RegisterSampleScene();

}  // namespace game::content
