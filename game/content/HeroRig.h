#pragma once
// The hero "Hero" (tagged "Player") and its blade rig: the blade root "Stick" with the growing part,
// the shaft `mid`, the markers `end` and `localTouch`, the visible blade, and the hinge "Anchor".
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace game::content {

struct BladeRig {
    engine::SceneObject* stick = nullptr;
    engine::SceneObject* growing = nullptr;
    engine::SceneObject* mid = nullptr;
    engine::SceneObject* end = nullptr;
    engine::SceneObject* localTouch = nullptr;
    engine::SceneObject* blade = nullptr;  // the visible pieces, under the BladeBuilder
    engine::SceneObject* anchor = nullptr;
};

struct HeroRig {
    engine::SceneObject* hero = nullptr;
    BladeRig blade;
};

BladeRig BuildBladeRig();
// The hero standing with its feet at `feet`, wired to a new blade rig.
HeroRig BuildHeroRig(engine::Vec3 feet);

}  // namespace game::content
