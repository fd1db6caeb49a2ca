/*
 * Lists the configuration properties once as a macro that applies a caller's macro to each row.
 * DefaultConfigValues expands it into the table of keys and typed defaults. The kind column is
 * joined to "Type" to choose one of the aliases in detail, so a new kind needs an alias there
 * before such an expansion compiles.
 */
#pragma once
// The configuration's properties in their order, for code that treats every property alike:
// X(property, kind, key constant, default). kind is Int, Float, Bool or Text.
#include <cstdint>
#include <string>

#include "packages/remote-config/LunavexConfigValues.h"

// Key constants are written without their class; the expanding code adds LunavexConfigValues,
// where a new row's constant must exist. For example, the ShopStartLevel row becomes the key
// LunavexConfigValues::ConfigShopStartLevel with the default IntType(12). Property and constant
// names need not match: ContinuousHapticEnabled uses ConfigContinuousHapticKey. A default must
// also lie within the key's range in ConfigRanges, since it replaces remote values outside that
// range; 12 fits the 5 to 54 given for ShopStartLevel.
#define LUNAVEX_CONFIG_PROPERTIES(X)                                                          \
    X(BannerAdStartingLevel, Int, ConfigBannerAdStartingLevelKey, 1)                          \
    X(InterstitialAdFrequencySeconds, Int, ConfigInterstitialAdFrequencySecondsKey, 0)        \
    X(InterstitialAdShowAmount, Int, ConfigInterstitialAdShowAmountKey, 1)                    \
    X(InterstitialAdSkipAmount, Int, ConfigInterstitialAdSkipAmountKey, 0)                    \
    X(InterstitialAdStartingLevel, Int, ConfigInterstitialAdStartingLevelKey, 2)              \
    X(ConfigContinuousHapticDuration, Float, ConfigContinuousHapticDurationKey, 20.0f)        \
    X(ContinuousHapticEnabled, Bool, ConfigContinuousHapticKey, true)                         \
    X(ConfigContinuousHapticIntensity, Float, ConfigContinuousHapticIntensityKey, 0.36f)      \
    X(ConfigContinuousHapticSharpness, Float, ConfigContinuousHapticSharpnessKey, 0.16f)      \
    X(BladeGrowthRate, Float, ConfigBladeGrowthRate, 1.0f)                                    \
    X(HapticFramesSkipCount, Int, ConfigHapticFramesSkipKey, 3)                               \
    X(HeroWobblingHead, Bool, ConfigHeroWobblingHeadKey, false)                               \
    X(OptimizedSlicing, Bool, ConfigOptimizedSlicingKey, false)                               \
    X(RandomizeLevels, Bool, ConfigRandomizeLevelsKey, false)                                 \
    X(ShopStartLevel, Int, ConfigShopStartLevel, 12)                                          \
    X(SlicingAngularDrag, Float, ConfigSlicingAngularDragKey, 22.0f)                          \
    X(ChestBoxDeltaPercentage, Int, ConfigChestBoxDeltaPercentageKey, 10)                     \
    X(GetXButtonType, Text, ConfigFinalScreenGetXButtonType, "countdown")                     \
    X(LocationFinishedScreenEnabled, Bool, ConfigLocationFinishedScreenEnabled, false)        \
    X(ShowGdprConsentForm, Bool, ConfigShowGdprConsentFormKey, true)                          \
    X(BackgroundMusicLoopEnabled, Bool, ConfigBackgroundMusicLoopKey, false)                  \
    X(AntiAliasingLevel, Int, ConfigAntiAliasingLevelKey, 0)                                  \
    X(NativeShopPopUpEnabled, Int, ConfigNativeShopPopUpEnabledKey, 0)                        \
    X(VipScreenLevelStart, Int, ConfigVipScreenLevelStartKey, 7)                              \
    X(VipScreenOptionIndex, Int, ConfigVipScreenOptionIndexKey, 0)

namespace packages::remoteconfig::detail {
// The C++ type of each kind.
using IntType = std::int32_t;
using FloatType = float;
using BoolType = bool;
using TextType = std::string;
}  // namespace packages::remoteconfig::detail
