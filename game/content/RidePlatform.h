#pragma once
// The ride platform: a cable car waits at the near edge of a chasm under a hanging spike wall. The hero
// dropping onto its deck starts it and rides it under the wall to the far edge; passing under the wall
// makes the far road the hero's safe place, and the far edge lets the hero off the blade and the blade
// off the car.
#include "engine/core/SceneObject.h"

namespace game::content {

struct RideLayout {
    static constexpr float Lead = 4;   // road before the chasm
    static constexpr float Gap = 17;   // the chasm
    static constexpr float Far = 6;    // road after it
    static constexpr float Length = Lead + Gap + Far;
    static constexpr float DeckLength = 6;
    static constexpr float DeckTop = 0;  // flush with the road
    static constexpr float EdgeClearance = 0.25f;
    static constexpr float StartX = Lead + EdgeClearance + DeckLength / 2;
    static constexpr float EndX = Lead + Gap - EdgeClearance - DeckLength / 2;
    static constexpr float RideSeconds = 4.1f;
    static constexpr float WallX = 12;
    static constexpr float WallBottom = 3.2f;
    static constexpr float RespawnX = Lead + Gap + 2;
};

void BuildRidePlatform(engine::SceneObject& root);

}  // namespace game::content
