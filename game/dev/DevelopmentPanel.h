#pragma once
// The testers' overlay: hidden until the device is shaken, then buttons that move the stored level
// (after a three-second countdown), restart, put the hero back, change keys and the chest box, grant
// diamonds, speed the game up, grant an exclusive skin, switch the banner and hide the interface.
// Removed at start in a distribution build, so nothing can open it there.
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
namespace packages::ads {
class IAdsManagerView;
}
namespace packages::screens {
class BaseGameWrapper;
class DiamondFlightManager;
class DynamicChangeableNumber;
class ILevelLoader;
}  // namespace packages::screens

namespace game::dev {

class DevelopmentPanel final : public engine::Behaviour {
public:
    static constexpr int WaitForTotalSeconds = 3;
    static constexpr int WaitForOneStepSeconds = 1;
    static constexpr const char* IdleStatus = "Level Change Status: Idle";
    static constexpr const char* TimeScalePrefKey = "time_scale_pref_key";
    static constexpr int TimeScalePrefDefaultValue = 1;
    static constexpr int TimeScalePrefNormalScaledTimeDefaultValue = 1;
    static constexpr int TimeScalePrefIncreasedScaledTimeValue = 5;
    static constexpr float AccelerometerUpdateInterval = 1.0f / 60.0f;
    static constexpr float LowPassKernelWidthInSeconds = 1.0f;
    static constexpr int GrantedDiamonds = 20000;
    static constexpr int ChestBoxFilled = 99;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The panel's buttons.
    void OnPanelOpened();
    void OnPanelClosed();
    void OnUIChanged();
    void OnLevelNumberPlusOneClicked() { ChangeLevelBy(1); }
    void OnLevelNumberMinusOneClicked() { ChangeLevelBy(-1); }
    void OnLevelNumberPlusTenClicked() { ChangeLevelBy(10); }
    void OnLevelNumberMinusTenClicked() { ChangeLevelBy(-10); }
    void OnLevelRestart();
    void OnMinusTenMetres();
    void OnExtraKeyCollect();
    void OnExtraKeyRemove();
    void OnChestBoxPercentIncreased();
    void OnCrystalsIncreased();
    void OnGameSpeedIncreased();
    void OnExclusiveSkinOpened();
    void OnBannerChanged();

    bool IsOpen() const;
    bool BannerEnabled() const { return _bannerEnabled; }
    int PendingDifference() const { return _difference; }

    // Set in the scene.
    engine::Ref<engine::ui::Text> levelChangeStatusText;
    engine::Ref<engine::ui::Text> diamondsText;
    float _shakeDetectionThreshold = 2;  // squared at start

private:
    void ChangeLevelBy(int delta);
    void StartWaitForLevelRestart();
    engine::Routine WaitForLevelRestart();
    engine::Routine GrantDiamonds();
    void SetStatus(const std::string& text);
    void SetAdsBackgroundActive(bool active);

    std::mutex _lock;
    engine::RoutineHandle _waitForLevelRestart;
    engine::Ref<packages::screens::BaseGameWrapper> _baseGameWrapper;
    engine::Ref<packages::screens::ILevelLoader> _levelLoader;
    int _difference = 0;
    bool _bannerEnabled = false;
    bool _canvasHidden = false;
    engine::Ref<packages::screens::DynamicChangeableNumber> _diamondMainText;
    engine::Ref<packages::screens::DiamondFlightManager> _diamondFlight;
    engine::Ref<packages::ads::IAdsManagerView> _adsManager;
    engine::Ref<engine::SceneObject> _adsBackground;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroupDev;
    float _lowPassFilterFactor = 0;
    engine::Vec3 _lowPassValue;
};

}  // namespace game::dev
