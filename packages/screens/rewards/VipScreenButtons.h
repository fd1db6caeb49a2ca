#pragma once
// The two buttons of the bonus-level offer. Claim: a rewarded ad, after which the offer closes and the
// bonus level (the one loaded) starts from the start screen. Decline: the level is skipped and the
// scene loaded again.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/IBaseGameWrapper.h"

namespace engine::ui {
class Button;
}
namespace packages::ads {
class IAdsManagerView;
}
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens {
class LunaVexScreensManager;
}

namespace packages::screens::rewards {

class VipScreenClaimButton final : public engine::Behaviour {
public:
    static constexpr const char* VipScreenClose = "VipScreenClose";
    static constexpr const char* RewardedPlacement = "";
    static constexpr float UpdateSeconds = 1.0f;

    // Set by the scene.
    engine::Ref<engine::SceneObject> adsOffImage;

    void OnEnable() override;
    void OnDisable() override;

    void BeginVipLevel();
    void BeginVipLevelCallback();
    void EnableScreenAnimation();

private:
    engine::Routine UpdateState();

    engine::Ref<LunaVexScreensManager> _lunaVexScreensManager;
    engine::Ref<ads::IAdsManagerView> _adsManager;
    engine::Ref<analytics::AnalyticsManager> _analyticsManager;
    engine::Ref<engine::ui::Button> _claimButton;
    engine::Ref<IBaseGameWrapper> _baseGameWrapper;
};

class VipScreenNoThanksButton final : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void SkipVipLevel();

private:
    engine::Ref<IBaseGameWrapper> _baseGameWrapper;
    engine::Ref<engine::ui::Button> _noThanksButton;
    bool _skipped = false;
};

}  // namespace packages::screens::rewards
