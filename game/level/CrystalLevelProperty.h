/*
 * Groups a crystal-rush prefab with its four colours as plain data; the getters return the public
 * fields unchanged.
 */
#pragma once
// One colour scheme of the crystal-rush levels.
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace game::level {

struct CrystalLevelProperty {
    engine::Template crystalRushPrefab;
    engine::Color crystalBackImageColor;
    engine::Color crystalCameraColor;
    engine::Color crystalColor;
    engine::Color fogColor;

    // Returned by reference, so it must not outlive this struct, while the colour getters give
    // copies.
    const engine::Template& GetPrefab() const { return crystalRushPrefab; }
    engine::Color GetBackColor() const { return crystalBackImageColor; }
    engine::Color GetCameraColor() const { return crystalCameraColor; }
    engine::Color GetCrystalColor() const { return crystalColor; }
    engine::Color GetFogColor() const { return fogColor; }
};

}  // namespace game::level
