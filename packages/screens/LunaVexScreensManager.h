#pragma once
// The one component that shows and hides the screen roots, on "LunavexScreens". Showing a screen hides
// the others (their children at once, the roots 0.3 s later); overlays only activate their root.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/IFinalScreen.h"
#include "packages/screens/ILevelLoader.h"

namespace packages::ads {
class IAdsManagerView;
}
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens {

class ProgressBar;
class RateUsTimeTable;
class RateUsScreen;
class StoreRequestRunner;

class LunaVexScreensManager final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "LunavexScreens";
    static constexpr float HideDelay = 0.3f;
    // Until a level-flow screen is authored (its root has no children), its continue button is played
    // by the manager after this long, through the level loader.
    static constexpr float UnauthoredScreenContinueDelay = 1.0f;

    // Set by the scene.
    std::string _adsManagerObjectName = "AdsManager";
    std::string _baseWrapperObjectName;
    std::string _levelLoaderObjectName;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void ShowStartScreen();
    void HideStartScreen();
    void ShowShopScreen();
    void HideShopScreen();
    void ShowChestRoom();
    void HideChestRoom();
    void AddChestRoomKey();
    void ShowChestBox();
    void HideChestBox();
    void SetProgressBarCount(int count);
    void UpdateProggresBarValue(float value);
    float GetBarValue();
    void ShowSettingsScreen();
    void HideSettingsScreen();
    void ShowPauseScreen();
    void ShowRestartScreen();
    void HidePauseScreen();
    void ShowGDPRScreen();
    void HideGDPRScreen();
    void ShowRateUsScreen();
    void HideRateUsScreen();
    void ShowGameScreen();
    void HideGameScreen();
    void ShowFailScreen();
    void HideFailScreen();
    void ShowFinalScreen();
    void OpenFinalScreen();
    void HideFinalScreen();
    void SetDiamondsToFinalScreen(int diamondsCount);
    void SetStarsToFinalScreen(int starsCount);
    void ShowDailyMissionsScreen();
    void HideDailyMissionsScreen();
    void ShowNativeShopScreen();
    void HideNativeShopScreen();
    void ShowVipLevelScreen(int optionScreenIndex);
    void HideVipLevelScreen();

    // active true: hides every root but exception; false: hides only exception.
    void HideAllScreens(bool active, engine::SceneObject* exception);

    const std::vector<engine::Ref<engine::SceneObject>>& ScreenObjects() const { return _screenObjects; }
    packages::ads::IAdsManagerView* AdsManager() const;
    ILevelLoader* LevelLoaderl() const { return _levelLoader.Get(); }
    IBaseGameWrapper* GameWrapper() const { return _gameWrapper.Get(); }
    engine::SceneObject* BaseWrapperObject() const;
    engine::SceneObject* LevelLoaderObject() const;
    // A root by its name in LunaVexScreensName; null before start or for an unknown name.
    engine::SceneObject* Root(const std::string& name) const;
    bool HidesPending() const { return !_pendingHides.empty(); }

private:
    struct RootSlot {
        const char* name;
        engine::Ref<engine::SceneObject> LunaVexScreensManager::*field;
    };
    engine::Routine HideRoutine(engine::Ref<engine::SceneObject> root);
    engine::Routine ContinueUnauthoredScreen(engine::Ref<engine::SceneObject> root, bool nextLevel);
    void ShowWithHiding(engine::SceneObject* root);
    void Overlay(engine::SceneObject* root);
    void Hide(engine::SceneObject* root);
    // Moves the global diamond counter's panel under root, or back to the reusable elements (null).
    void LendGlobalDiamonds(engine::SceneObject* root);
    void FinishPendingHides(engine::SceneObject* keep);
    void ContinueIfUnauthored(engine::SceneObject* root, bool nextLevel);
    int Level();
    int Currency();

    engine::Ref<engine::SceneObject> _baseWrapperObject;
    engine::Ref<engine::SceneObject> _levelLoaderObject;
    engine::Ref<RateUsScreen> _rateUsScreenComponent;
    engine::Ref<engine::SceneObject> _globalDiamondsObject;

    engine::Ref<ILevelLoader> _levelLoader;
    engine::Ref<IBaseGameWrapper> _gameWrapper;
    engine::Ref<packages::ads::IAdsManagerView> _adsManager;
    engine::Ref<IFinalScreen> _iFinalScreen;

    engine::Ref<engine::SceneObject> _reusableUI, _startScreen, _settingsScreen, _GDRPScreen, _gameScreen, _pauseScreen,
        _failScreen, _finalScreen, _rateUsScreen, _shopScreen, _chestRoomScreen, _chestBoxScreen, _dailyMissions, _nativeShop,
        _vipLevelScreen;

    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<RateUsTimeTable> _rateUsTimeTable;
    engine::Ref<analytics::AnalyticsManager> _analitics;
    engine::Ref<StoreRequestRunner> _storeRunner;

    std::vector<engine::Ref<engine::SceneObject>> _screenObjects;
    std::vector<engine::Ref<engine::SceneObject>> _pendingHides;
    bool _started = false;
};

}  // namespace packages::screens
