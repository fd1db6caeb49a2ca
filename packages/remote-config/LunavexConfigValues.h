/*
 * Names each configuration value by the string that identifies it outside the program. The same
 * string selects the service's value, the local default, the permitted range and the stored
 * override, so changing one means changing it in the service as well, and overrides already stored
 * on a device under the old name no longer apply.
 */
#pragma once
// The configuration keys.
namespace packages::remoteconfig {

struct LunavexConfigValues {
    // The strings do not follow mechanically from the property names, as BannerAdStartingLevel
    // beside "banner_start_level" shows, so take them from here.
    static constexpr const char* ConfigBannerAdStartingLevelKey = "banner_start_level";
    static constexpr const char* ConfigInterstitialAdFrequencySecondsKey = "inter_ad_freq_seconds";
    static constexpr const char* ConfigInterstitialAdShowAmountKey = "inter_ad_show_amount";
    static constexpr const char* ConfigInterstitialAdSkipAmountKey = "inter_ad_skip_amount";
    // Unlike the three interstitial keys above, this string has no "ad" part.
    static constexpr const char* ConfigInterstitialAdStartingLevelKey = "inter_start_level";
    static constexpr const char* ConfigContinuousHapticDurationKey = "continuous_haptic_duration";
    static constexpr const char* ConfigContinuousHapticKey = "continuous_haptic_enabled";
    static constexpr const char* ConfigContinuousHapticIntensityKey = "continuous_haptic_intensity";
    static constexpr const char* ConfigContinuousHapticSharpnessKey = "continuous_haptic_sharpness";
    // Some constants, like this one, lack the Key suffix; the property list has to use the exact
    // constant name, since the macros paste it after LunavexConfigValues::.
    static constexpr const char* ConfigBladeGrowthRate = "blade_growth_rate";
    static constexpr const char* ConfigHapticFramesSkipKey = "haptic_frames_skip";
    static constexpr const char* ConfigHeroWobblingHeadKey = "hero_wobbling_head";
    static constexpr const char* ConfigOptimizedSlicingKey = "optimized_slicing";
    static constexpr const char* ConfigRandomizeLevelsKey = "randomize_levels";
    static constexpr const char* ConfigShopStartLevel = "shop_start_level";
    static constexpr const char* ConfigSlicingAngularDragKey = "slicing_angular_drag";
    static constexpr const char* ConfigChestBoxDeltaPercentageKey = "chestbox_delta_percentage";
    static constexpr const char* ConfigFinalScreenGetXButtonType = "final_screen_get_x_button_type";
    static constexpr const char* ConfigLocationFinishedScreenEnabled = "location_finished_screen_enabled";
    static constexpr const char* ConfigShowGdprConsentFormKey = "show_gdpr_consent_form";
    static constexpr const char* ConfigBackgroundMusicLoopKey = "bg_music_loop_enabled";
    static constexpr const char* ConfigAntiAliasingLevelKey = "anti_aliasing_level";
    // The matching property is a 32-bit integer, not a bool as the word "enabled" suggests.
    static constexpr const char* ConfigNativeShopPopUpEnabledKey = "native_shop_popup_enabled";
    static constexpr const char* ConfigVipScreenLevelStartKey = "vip_screen_level_start";
    static constexpr const char* ConfigVipScreenOptionIndexKey = "vip_screen_option_index";
};

}  // namespace packages::remoteconfig
