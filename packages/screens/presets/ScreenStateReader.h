#pragma once
// Applies a group's preset when enabled. An ads-dependent group polls every second whether a rewarded
// ad can be shown (network reachable and an ad loaded) and applies the matching preset.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class RectTransform;
}
namespace packages::ads {
class IAdsManagerView;
}

namespace packages::screens {

class ScreenStatePreset;

class ScreenStateReader final : public engine::Behaviour {
public:
    static constexpr float PollSeconds = 1.0f;
    // Far more physics steps than any authored movement needs, so a movement always ends.
    static constexpr int MaxMovementSteps = 10000;

    bool _adsDependent = false;
    bool _mainPreset = false;
    engine::Ref<engine::SceneObject> _adsObject;

    void OnEnable() override;
    void OnDisable() override;

    bool AdsLoaded() const { return _isAdsExists; }
    bool MainPreset() const { return _mainPreset; }
    ScreenStatePreset* ActivePreset() const { return _activePreset.Get(); }
    const std::vector<engine::Ref<ScreenStatePreset>>& ExistingPresets() const { return _existingPresets; }

    void ApplyPreset(ScreenStatePreset& preset);
    // Stops every pending activation and movement of this group.
    void StopPending();

private:
    engine::Routine CheckAds();
    engine::Routine ActivateAfter(engine::Ref<engine::SceneObject> element, float delay);
    engine::Routine Move(engine::Ref<engine::ui::RectTransform> element, float delay, engine::Vec2 target, float minSpeed,
                         float maxSpeed, float deltaSpeed, int movement);
    packages::ads::IAdsManagerView* Ads() const;

    std::vector<engine::Ref<ScreenStatePreset>> _existingPresets;
    engine::Ref<ScreenStatePreset> _activePreset;
    engine::Ref<packages::ads::IAdsManagerView> _adsManager;
    bool _isAdsExists = false;
    bool _firstAdsCheck = true;
    engine::RoutineHandle _checkingAds;
    std::vector<engine::RoutineHandle> _activeUI;
    std::map<const engine::ui::RectTransform*, std::vector<engine::RoutineHandle>> _movingUI;
    // The movement that moves each element now: a later step of its path takes over from an earlier one.
    std::map<const engine::ui::RectTransform*, int> _mover;
    int _movements = 0;
};

}  // namespace packages::screens
