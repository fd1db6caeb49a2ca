#pragma once
// The game scene "SampleScene": the level services, the level store, the map rig with the finish
// templates, the hero at the start block, the camera, the aim bar and the screens stand-in.
#include "engine/core/Scene.h"

namespace game::content {

inline constexpr const char* SampleSceneName = "SampleScene";
inline constexpr float HeroStartX = 6;

void BuildSampleScene(engine::Scene& scene);
void RegisterSampleScene();

}  // namespace game::content
