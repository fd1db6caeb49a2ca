/*
 * Drives the testers' overlay from shake detection and button handlers. Awake and Start collect
 * references to the screens, level loader, ads and diamond effects, and most handlers skip the
 * steps whose reference is missing. Update filters the accelerometer and opens the panel on a
 * strong jolt. Level buttons add to one pending difference and restart a shared countdown, which
 * finally stores the level and reloads the scene. The panel and the game's screens are hidden
 * through canvas groups, so their objects stay active and Update keeps listening for the next
 * shake.
 */
#include "game/dev/DevelopmentPanel.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hero/Control.h"
#include "game/level/NextLevelPreloadFactory.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "packages/diagnostics/Utils.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/ILevelLoader.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/rewards/KeysPanel.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "platform/ads/AdMediation.h"

namespace game::dev {
namespace {
constexpr const char* AdsManagerName = "AdsManager";
constexpr const char* GlobalDiamondsTag = "GlobalDiamonds";
constexpr const char* FlightManagerName = "FinalDiamondFlightDev";
constexpr const char* ScreensCanvasName = "LunavexScreens";
constexpr const char* AdsCanvasName = "Canvas";
constexpr const char* AdsBackgroundName = "AdsBackground";
constexpr const char* ChestBoxProgressKey = "ChestBoxProgress";
constexpr std::string_view ExclusiveSkinGroup = "store-exclusive-skin";
constexpr int DiamondIcons = 80;

void ShowGroup(engine::ui::CanvasGroup* group, bool shown, bool blocks) {
    // A missing group is skipped, so callers pass their references unchecked. Alpha only affects
    // drawing; the two flags below are what stop an invisible group from taking touches.
    if (group == nullptr) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = blocks;
    group->interactable = blocks;
}
}  // namespace

void DevelopmentPanel::Awake() {
    if (packages::buildinfo::BuildManifestProvider::IsDistributionBuild()) {
        // Inactive at once, so it neither shows nor takes touches before the destroy lands.
        Object().SetActive(false);
        engine::Destroy(Object());
        // Leaves before any lookup, since the object is already on its way out.
        return;
    }
    if (engine::SceneObject* counter = engine::FindWithTag(GlobalDiamondsTag, true)) {
        _diamondMainText = counter->GetComponentInChildren<packages::screens::DynamicChangeableNumber>(true);
    }
    if (engine::SceneObject* flights = engine::Find(FlightManagerName, true)) {
        _diamondFlight = flights->GetComponent<packages::screens::DiamondFlightManager>();
    }
    _canvasGroupDev = GetComponent<engine::ui::CanvasGroup>();
}

void DevelopmentPanel::Start() {
    if (engine::SceneObject* ads = engine::Find(AdsManagerName, true)) {
        _adsManager = ads->GetInterface<packages::ads::IAdsManagerView>();
    }
    if (engine::SceneObject* canvas = engine::Find(AdsCanvasName, true)) _adsBackground = canvas->FindChild(AdsBackgroundName);
    auto* screens = engine::FindObjectOfType<packages::screens::LunaVexScreensManager>(true);
    // The screens manager is the one required object: the lines below dereference it and rely on
    // this call not returning. The other lookups in Start may fail quietly.
    if (screens == nullptr) packages::diagnostics::Utils::LogAndCrash("LunaVexScreensManager could not be found.");
    // The screens canvas is the manager's own object; hiding it must also stop it taking touches.
    engine::SceneObject& screensCanvas = screens->Object();
    // A different name is only reported; the manager's object is used either way.
    if (screensCanvas.Name() != ScreensCanvasName) engine::Log::Warning("the screens canvas is named " + screensCanvas.Name());
    _canvasGroup = screensCanvas.GetComponent<engine::ui::CanvasGroup>();
    // Without a group ShowGroup would return early and hiding the interface would do nothing, so
    // one is added when the canvas has none.
    if (!_canvasGroup) _canvasGroup = &screensCanvas.AddComponent<engine::ui::CanvasGroup>();
    if (engine::SceneObject* wrapper = screens->BaseWrapperObject()) {
        _baseGameWrapper = wrapper->GetComponent<packages::screens::BaseGameWrapper>();
    }
    if (engine::SceneObject* loader = screens->LevelLoaderObject()) {
        _levelLoader = loader->GetInterface<packages::screens::ILevelLoader>();
    }
    // The banner's state is the service's: a banner already on screen is turned off by the first press.
    _bannerEnabled = platform::AdMediation::Get().BannerVisible();
    // Works out as (1/60) / 1, about 0.017: each Update moves the smoothed value about one
    // sixtieth of the way to the current reading.
    _lowPassFilterFactor = AccelerometerUpdateInterval / LowPassKernelWidthInSeconds;
    // Squared once here because Update compares it with a squared length. The default 2 becomes 4,
    // so a jolt counts from a length of 2 upwards, with no square root per frame.
    _shakeDetectionThreshold *= _shakeDetectionThreshold;
    // The filter starts at the current reading; from zero, the steady pull of gravity would itself
    // look like a sudden change in the first frames.
    if (const engine::Input* input = engine::Input::Get()) _lowPassValue = input->Acceleration();
    // Restores the speed that OnGameSpeedIncreased saved, or 1 when nothing is stored.
    engine::Time::SetTimeScale(
        static_cast<float>(engine::Preferences::GetInt(TimeScalePrefKey, TimeScalePrefDefaultValue)));
}

void DevelopmentPanel::Update() {
    const engine::Input* input = engine::Input::Get();
    if (input == nullptr) return;
    const engine::Vec3 acceleration = input->Acceleration();
    // The low-pass value follows slow changes such as tilting, so subtracting it below leaves only
    // quick movement. For example, a smoothed 1 and a reading of 4 on one axis move the value to
    // 1.05 and leave a difference of 2.95, whose square, about 8.7, passes the threshold of 4.
    _lowPassValue += (acceleration - _lowPassValue) * std::clamp(_lowPassFilterFactor, 0.0f, 1.0f);
    const engine::Vec3 deltaAcceleration = acceleration - _lowPassValue;
    if (engine::Dot(deltaAcceleration, deltaAcceleration) >= _shakeDetectionThreshold) {
        // Hiding the interface closes this panel as well, so a shake has to bring the screens back
        // first and then open the panel over them.
        if (_canvasHidden) OnUIChanged();
        OnPanelOpened();
    }
}

// ShowGroup writes only 0 or 1, so the midpoint separates the two states without an exact float
// comparison.
bool DevelopmentPanel::IsOpen() const { return _canvasGroupDev && _canvasGroupDev->alpha > 0.5f; }

void DevelopmentPanel::OnPanelOpened() { ShowGroup(_canvasGroupDev.Get(), true, true); }

void DevelopmentPanel::OnPanelClosed() { ShowGroup(_canvasGroupDev.Get(), false, false); }

void DevelopmentPanel::OnUIChanged() {
    if (_canvasHidden) {
        ShowGroup(_canvasGroup.Get(), true, true);
        _canvasHidden = false;
    } else {
        ShowGroup(_canvasGroup.Get(), false, false);
        _canvasHidden = true;
        // The panel goes away together with the screens, leaving a clear view of the game until
        // the next shake.
        OnPanelClosed();
    }
}

void DevelopmentPanel::ChangeLevelBy(int delta) {
    // Presses add up while the countdown runs: +10 followed by -1 leaves a pending difference of
    // 9, which is applied as one change.
    _difference = packages::screens::SaturatingAdd(_difference, delta);
    StartWaitForLevelRestart();
}

void DevelopmentPanel::StartWaitForLevelRestart() {
    const std::lock_guard guard(_lock);
    // The earlier countdown is stopped before a new one starts, so only one can reach the reload,
    // and the full three seconds run again from the last press.
    if (_waitForLevelRestart) StopRoutine(_waitForLevelRestart);
    _waitForLevelRestart = StartRoutine(WaitForLevelRestart());
}

engine::Routine DevelopmentPanel::WaitForLevelRestart() {
    // Runs with i at 3, 2 and 1, waiting one second after each message. The level is read anew at
    // each step, and a missing wrapper shows as level 0.
    for (int i = WaitForTotalSeconds; i > 0; i -= WaitForOneStepSeconds) {
        const int level = _baseGameWrapper ? _baseGameWrapper->GetСurrentLevel() : 0;
        SetStatus("Changing to level " + std::to_string(packages::screens::SaturatingAdd(level, _difference)) + " in " +
                  std::to_string(i) + " seconds...");
        co_await engine::Seconds(WaitForOneStepSeconds);
    }
    // The wait is over, so the handle is cleared and a later press will not try to stop this
    // routine.
    _waitForLevelRestart = {};
    const int target =
        packages::screens::SaturatingAdd(_baseGameWrapper ? _baseGameWrapper->GetСurrentLevel() : 0, _difference);
    // Only levels from 1 up are accepted. At level 5 a difference of -10 gives -5, so nothing is
    // stored, the status returns to idle and the pending difference is dropped. A missing wrapper
    // or loader ends the same way.
    if (target > 0 && _baseGameWrapper && _levelLoader) {
        // The level is stored before the next index is generated and before the reload, so both
        // come after the change.
        _baseGameWrapper->SetLevel(target);
        try {
            level::NextLevelPreloadFactory::Find().GenerateNextLevelIndex(0, false);
        } catch (const engine::NullReferenceError& error) {
            // A failed choice is logged and the reload still goes ahead, as the new level is
            // already stored.
            engine::Log::Error(std::string("The next level cannot be chosen again: ") + error.what());
        }
        _levelLoader->ReloadScene("level_fail");
    } else {
        SetStatus(IdleStatus);
        _difference = 0;
    }
}

void DevelopmentPanel::SetStatus(const std::string& text) {
    if (levelChangeStatusText) levelChangeStatusText->SetText(text);
}

void DevelopmentPanel::OnLevelRestart() {
    // Reloads with the same argument as the countdown, but leaves the stored level and any pending
    // difference alone.
    if (_levelLoader) _levelLoader->ReloadScene("level_fail");
}

void DevelopmentPanel::OnMinusTenMetres() {
    if (level::Control* hero = level::Control::Instance.Get()) hero->ReturnGame(true);
}

void DevelopmentPanel::OnExtraKeyCollect() {
    // A keys panel in the scene takes the key itself; the wrapper is used only when no panel is
    // found, so one press does not go through both.
    if (auto* panel = engine::FindObjectOfType<packages::screens::rewards::KeysPanel>()) {
        panel->SetNewKey();
    } else if (_baseGameWrapper) {
        _baseGameWrapper->SetChestRoomKeysAmount(1);
    }
}

void DevelopmentPanel::OnExtraKeyRemove() {
    // The check keeps -1 from being passed when there are no keys left to take.
    if (_baseGameWrapper && _baseGameWrapper->GetChestRoomKeysAmount() > 0) _baseGameWrapper->SetChestRoomKeysAmount(-1);
}

// Writes the fixed 99 whatever was stored before, so pressing again changes nothing.
void DevelopmentPanel::OnChestBoxPercentIncreased() { engine::Preferences::SetInt(ChestBoxProgressKey, ChestBoxFilled); }

void DevelopmentPanel::OnCrystalsIncreased() { StartRoutine(GrantDiamonds()); }

engine::Routine DevelopmentPanel::GrantDiamonds() {
    // Stored at the press, so a scene change during the flight loses nothing.
    if (_baseGameWrapper) _baseGameWrapper->SetCurrencyAmount(GrantedDiamonds);
    // The icons are placed at the panel's own diamond text first; the burst follows at 0.5 s, and
    // the flight to the main counter with its count-up at 1 s. Each step checks its references, so
    // a missing effect does not affect the stored grant.
    if (_diamondFlight && diamondsText) {
        _diamondFlight->SetDiamonds(DiamondIcons);
        _diamondFlight->SetDiamondsPosition(_diamondFlight->PositionOf(diamondsText->Object()));
    }
    co_await engine::Seconds(0.5);
    if (_diamondFlight) _diamondFlight->RunDiamondsFromPoint({}, 0.04f, 0.3f, false, 100, 200, -500);
    co_await engine::Seconds(0.5);
    if (_diamondFlight && _diamondMainText) {
        _diamondFlight->RunDiamondsFromPoint(_diamondFlight->PositionOf(_diamondMainText->Object()), 0.13f, 0.3f, true, 0, 0, 0);
    }
    if (_diamondMainText) _diamondMainText->SetDeltaNumber(0.5f, 0.7f, GrantedDiamonds, false);
    co_await engine::Seconds(0.5);
}

void DevelopmentPanel::OnGameSpeedIncreased() {
    // Acts as a switch: at 5 it goes back to 1, and from any other speed it goes to 5. The cast
    // drops fractions, so 5.0 compares as the integer 5.
    const bool fast = static_cast<int>(engine::Time::TimeScale()) == TimeScalePrefIncreasedScaledTimeValue;
    const int scale = fast ? TimeScalePrefNormalScaledTimeDefaultValue : TimeScalePrefIncreasedScaledTimeValue;
    engine::Time::SetTimeScale(static_cast<float>(scale));
    engine::Preferences::SetInt(TimeScalePrefKey, scale);
    // Saved at once, so the chosen speed is there for the next Start to read.
    engine::Preferences::Save();
    OnPanelClosed();
}

void DevelopmentPanel::OnExclusiveSkinOpened() {
    packages::screens::ProductsContainer* shop = packages::screens::ProductsContainer::Find();
    if (shop == nullptr) packages::diagnostics::Utils::LogAndCrash("ProductsContainer is not found");
    for (const auto& product : shop->Products()) {
        // Passes over other groups and skins already available. The loop returns after the first
        // match, so each press grants one skin, and once none are left a press does nothing.
        if (product->GroupId() != ExclusiveSkinGroup || shop->IsProductAvailable(product->GroupId(), product->Id())) continue;
        // Recorded as owned and worn only: the catalogue puts it on the hero at the next level start.
        shop->SetBoughtProduct(product->GroupId(), product->Id(), true);
        shop->SetActiveProduct(product->TypeId(), product->Id());
        return;
    }
}

void DevelopmentPanel::OnBannerChanged() {
    // Without an ads manager the flag stays as it is, since no banner would be shown or destroyed
    // to match it.
    if (!_adsManager) return;
    if (_bannerEnabled) {
        _bannerEnabled = false;
        _adsManager->DestroyBanner();
        SetAdsBackgroundActive(false);
    } else {
        _bannerEnabled = true;
        _adsManager->ShowBanner();
        SetAdsBackgroundActive(true);
    }
}

void DevelopmentPanel::SetAdsBackgroundActive(bool active) {
    if (_adsBackground) _adsBackground->SetActive(active);
}

}  // namespace game::dev
