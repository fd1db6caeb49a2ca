#pragma once
// The game's ad policy on "GameManager": whether an interstitial or the banner may show now, and the
// start of the level's start sequence once the ads facade is found. Interstitials pass, in order, the
// check objects, the facade's readiness and the disable switch, the first configured level, and last
// the pacing schedule, so the schedule only advances for requests that passed everything else.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/ads/AdActions.h"
#include "packages/screens/BaseScreenController.h"

namespace engine {
class SceneObject;
}
namespace packages::ads {
class AdsManager;
}
namespace packages::remoteconfig {
class LunavexConfig;
}

namespace game::ads {

class InterstitialOptions;
class InterstitialSkipConfiguration;

class ZarvoAdsManager final : public packages::screens::BaseScreenController {
public:
    static constexpr float StartDelay = 0.5f;
    static constexpr const char* CanvasName = "Canvas";
    static constexpr const char* AdsBackgroundName = "AdsBackground";

    void Start() override;

    bool IsShowingInterstitialAd() const;
    bool CanShowInterstitial();
    // The action always runs: when the ad opens, or at once when none may show.
    void ShowInterstitial(const std::string& adName, packages::ads::AdAction action);
    bool ShouldShowBanner();
    void ShowBanner();
    // Shows the existing banner again when the gate allows, else hides it.
    void DisplayBanner();
    void HideBanner();

    // A configuration given before start is used instead of the remote one (tests).
    void UseConfig(std::shared_ptr<packages::remoteconfig::LunavexConfig> config) { _lunavexConfig = std::move(config); }

    // Set in the scene: while any of these is active no interstitial shows.
    std::vector<engine::Ref<engine::SceneObject>> _checkObjects;
    engine::Ref<InterstitialOptions> _interstitialOptions;

private:
    engine::Routine StartRoutine_();
    int CurrentLevel();
    void SetBackgroundActive(bool active);

    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    engine::Ref<InterstitialSkipConfiguration> _interstitialSkipConfiguration;
    engine::Ref<packages::ads::AdsManager> _adsManager;
    engine::Ref<engine::SceneObject> _adsBackground;
};

}  // namespace game::ads
