#pragma once
// The preview model of the missions' diamond prizes ("DiamondPrize" in the products' model folder):
// a diamond with the amount it pays, which flies the diamonds home when claimed.
namespace packages::screens::missions {

inline constexpr const char* DiamondPrizeModelName = "DiamondPrize";
void RegisterMissionPrizeModels();

}  // namespace packages::screens::missions
