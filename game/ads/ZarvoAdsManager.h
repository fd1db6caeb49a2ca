#pragma once
// The game's ad policy on "GameManager": whether an interstitial or the banner may show now, and the
// start of the level's start sequence once the ads facade is found. For now the gates are the facade's
// readiness and the configured first levels; the check objects, the pacing schedule and the banner
// background come with the full policy.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/ads/AdActions.h"

namespace packages::ads {
class AdsManager;
}
namespace packages::remoteconfig {
class LunavexConfig;
}

namespace game::ads {

class ZarvoAdsManager final : public engine::Behaviour {
public:
    static constexpr float StartDelay = 0.5f;

    void Start() override;

    bool IsShowingInterstitialAd() const;
    bool CanShowInterstitial() const;
    // The action always runs: when the ad opens, or at once when none may show.
    void ShowInterstitial(const std::string& adName, packages::ads::AdAction action);
    bool ShouldShowBanner() const;
    void ShowBanner();

private:
    engine::Routine StartRoutine_();
    int CurrentLevel() const;

    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    engine::Ref<packages::ads::AdsManager> _adsManager;
};

}  // namespace game::ads
