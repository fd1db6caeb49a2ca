#pragma once
// The level played again from its start after a rewarded ad, without an interstitial. One request at
// a time; once the ad is watched the level reloads once.
#include "engine/core/Component.h"

namespace game::level {

class CustomReloadScene final : public engine::Behaviour {
public:
    static constexpr const char* Placement = "level_fail_rkvp";

    void ReloadSceneForRewarded();
    void OnEnable() override { _asked = false; }

private:
    void Reload();

    bool _asked = false;
    bool _reloading = false;
};

}  // namespace game::level
