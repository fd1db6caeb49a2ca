/*
 * Finds the allowed range of a configuration key by a linear search through a fixed table built at
 * compile time. Keys are compared exactly, and both bounds belong to the range: for
 * ConfigShopStartLevel, 5 and 54 pass while 55 does not.
 */
#include "packages/remote-config/ConfigRanges.h"

#include <array>
#include <utility>

#include "packages/remote-config/LunavexConfigValues.h"

namespace packages::remoteconfig {

std::optional<ConfigRange> ConfigRanges::Find(std::string_view key) {
    using V = LunavexConfigValues;
    // The size must equal the number of rows. A size too large would add entries with an empty
    // name and the range 0 to 0, which an empty key would then match.
    static constexpr std::array<std::pair<std::string_view, ConfigRange>, 14> ranges{{
        {V::ConfigBannerAdStartingLevelKey, {0, 100000}},
        {V::ConfigInterstitialAdFrequencySecondsKey, {0, 300}},
        {V::ConfigInterstitialAdShowAmountKey, {0, 100000}},
        {V::ConfigInterstitialAdSkipAmountKey, {0, 100000}},
        {V::ConfigInterstitialAdStartingLevelKey, {0, 100000}},
        {V::ConfigContinuousHapticDurationKey, {10, 40}},
        {V::ConfigContinuousHapticIntensityKey, {0.01, 0.5}},
        {V::ConfigContinuousHapticSharpnessKey, {0.01, 0.5}},
        {V::ConfigBladeGrowthRate, {1, 10}},
        // The imitated haptic taps every n-th frame, so n starts at 1 (0 would tap without end).
        {V::ConfigHapticFramesSkipKey, {1, 5}},
        {V::ConfigShopStartLevel, {5, 54}},
        {V::ConfigSlicingAngularDragKey, {15, 45}},
        {V::ConfigChestBoxDeltaPercentageKey, {5, 50}},
        {V::ConfigAntiAliasingLevelKey, {0, 4}},
    }};
    for (const auto& [name, range] : ranges) {
        if (name == key) return range;
    }
    return std::nullopt;
}

}  // namespace packages::remoteconfig
