#pragma once
// The two shop segments that end a shop level in place of a finish: an entrance gate whose trigger takes
// the hero over, a carrier pad, and a stage with its centre point, a portal, a bobbing figure and a fan.
// The first opens the shop's product offers (shop 0), the second its cases (shop 1).
#include "engine/core/Template.h"

namespace game::content {

inline constexpr float ShopSegmentLength = 80;
// Local x of the gate's trigger and of the stage centre the blade rides to.
inline constexpr float ShopGateX = 8;
inline constexpr float ShopStageX = 44;

const engine::Template& ProductsShopSegment();
const engine::Template& CasesShopSegment();

}  // namespace game::content
