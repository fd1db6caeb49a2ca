/*
 * Gives game code one interface to the tunable values, whichever source stands behind it: the
 * service, the local defaults, or stored overrides laid over another view. Callers get typed
 * values through the getters, or text by key through Value.
 */
#pragma once
// The game's tunable values: a read-only typed view, one property per configuration key.
#include <cstdint>
#include <string>
#include <vector>

namespace packages::remoteconfig {

class LunavexConfig {
public:
    virtual ~LunavexConfig() = default;

    // The implementations generate their overrides from LUNAVEX_CONFIG_PROPERTIES, so a getter
    // added here also needs an entry there with the same name and type; otherwise those classes
    // stay abstract.
    virtual std::int32_t BannerAdStartingLevel() const = 0;
    virtual std::int32_t InterstitialAdFrequencySeconds() const = 0;
    virtual std::int32_t InterstitialAdShowAmount() const = 0;
    virtual std::int32_t InterstitialAdSkipAmount() const = 0;
    virtual std::int32_t InterstitialAdStartingLevel() const = 0;
    virtual float ConfigContinuousHapticDuration() const = 0;
    virtual bool ContinuousHapticEnabled() const = 0;
    virtual float ConfigContinuousHapticIntensity() const = 0;
    virtual float ConfigContinuousHapticSharpness() const = 0;
    virtual float BladeGrowthRate() const = 0;
    virtual std::int32_t HapticFramesSkipCount() const = 0;
    virtual bool HeroWobblingHead() const = 0;
    virtual bool OptimizedSlicing() const = 0;
    virtual bool RandomizeLevels() const = 0;
    virtual std::int32_t ShopStartLevel() const = 0;
    virtual float SlicingAngularDrag() const = 0;
    virtual std::int32_t ChestBoxDeltaPercentage() const = 0;
    virtual std::string GetXButtonType() const = 0;
    virtual bool LocationFinishedScreenEnabled() const = 0;
    virtual bool ShowGdprConsentForm() const = 0;
    virtual bool BackgroundMusicLoopEnabled() const = 0;
    virtual std::int32_t AntiAliasingLevel() const = 0;
    virtual std::int32_t NativeShopPopUpEnabled() const = 0;  // an integer used as a switch
    virtual std::int32_t VipScreenLevelStart() const = 0;
    virtual std::int32_t VipScreenOptionIndex() const = 0;

    // Every key the configuration knows, and the current value of one as text.
    virtual std::vector<std::string> Keys() const = 0;
    // The text depends on the implementation: the override view answers "0" for whatever key is
    // asked, while the other two look the key up.
    virtual std::string Value(const std::string& key) const = 0;
};

}  // namespace packages::remoteconfig
