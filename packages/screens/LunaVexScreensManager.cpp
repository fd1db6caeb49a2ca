/*
 * Switches the game's screen roots on and off and carries the shared diamond counter between them.
 * Awake and OnEnable find the collaborators and Start finds the roots, so before Start the show
 * and hide calls have no screen to act on. Full screens go through ShowWithHiding, overlays
 * through Overlay and closings through Hide. Hiding ends in HideAllScreens, which starts one
 * HideRoutine per root and lists that root in _pendingHides until it is switched off. That list
 * lets a later call finish or cancel a hide still waiting out its delay.
 */
#include "packages/screens/LunaVexScreensManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/diagnostics/Utils.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/LunaVexScreensName.h"
#include "packages/screens/PauseScreen.h"
#include "packages/screens/ProgressBar.h"
#include "packages/screens/UIBaseClass.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/presets/ScreenStateReader.h"
#include "packages/screens/rewards/KeysPanel.h"
#include "packages/screens/rewards/VipScreenOptionState.h"
#include "packages/screens/settings/RateUsScreen.h"
#include "packages/screens/settings/RateUsTimeTable.h"
#include "packages/screens/settings/Store.h"
#include "packages/screens/settings/StoreRequestRunner.h"

namespace packages::screens {
namespace {
using Names = LunaVexScreensName;
}

void LunaVexScreensManager::Awake() {
    if (engine::SceneObject* ads = engine::Find(_adsManagerObjectName)) {
        _adsManager = ads->GetInterface<ads::IAdsManagerView>();
    }
    // A runner already on the object is reused, otherwise one is added. ShowFinalScreen opens the
    // store on it, and ContinueIfUnauthored needs it as a second owner for its routine.
    auto* runner = GetComponent<StoreRequestRunner>();
    _storeRunner = runner != nullptr ? runner : &Object().AddComponent<StoreRequestRunner>();
}

void LunaVexScreensManager::OnEnable() {
    if (!_baseWrapperObjectName.empty()) _baseWrapperObject = engine::Find(_baseWrapperObjectName, true);
    if (!_levelLoaderObjectName.empty()) _levelLoaderObject = engine::Find(_levelLoaderObjectName, true);
    // Both are cleared before the lookup, so enabling again with an object gone leaves null, not
    // the earlier component. Either may stay null after the error is logged, so their users check
    // first.
    _levelLoader = {};
    _gameWrapper = {};
    if (auto* loader = _levelLoaderObject.Get()) _levelLoader = loader->GetComponent<ILevelLoader>();
    if (auto* wrapper = _baseWrapperObject.Get()) _gameWrapper = wrapper->GetComponent<IBaseGameWrapper>();
    if (!_levelLoader) engine::Log::Error(engine::Cat("LunaVexScreensManager: no level loader on \"", _levelLoaderObjectName, "\""));
    if (!_gameWrapper) engine::Log::Error(engine::Cat("LunaVexScreensManager: no game state on \"", _baseWrapperObjectName, "\""));
}

void LunaVexScreensManager::Start() {
    // Pairs each root's name with the field that receives it, so one loop does both lookup and
    // assignment. A new root needs an entry here, and another in the _screenObjects list below if
    // it is to be hidden with the rest.
    static constexpr RootSlot kRoots[] = {
        {Names::ReusableUI, &LunaVexScreensManager::_reusableUI},
        {Names::Start, &LunaVexScreensManager::_startScreen},
        {Names::Settings, &LunaVexScreensManager::_settingsScreen},
        {Names::GDPR, &LunaVexScreensManager::_GDRPScreen},
        {Names::Game, &LunaVexScreensManager::_gameScreen},
        {Names::Pause, &LunaVexScreensManager::_pauseScreen},
        {Names::Fail, &LunaVexScreensManager::_failScreen},
        {Names::Final, &LunaVexScreensManager::_finalScreen},
        {Names::RateUs, &LunaVexScreensManager::_rateUsScreen},
        {Names::Shop, &LunaVexScreensManager::_shopScreen},
        {Names::ChestBox, &LunaVexScreensManager::_chestBoxScreen},
        {Names::ChestRoom, &LunaVexScreensManager::_chestRoomScreen},
        {Names::DailyMissions, &LunaVexScreensManager::_dailyMissions},
        {Names::NativeShop, &LunaVexScreensManager::_nativeShop},
        {Names::VipLevel, &LunaVexScreensManager::_vipLevelScreen},
    };
    for (const RootSlot& slot : kRoots) {
        engine::SceneObject* root = FindElement(Object(), slot.name, false);
        // The screens scene is authored data; a missing root is a fault of that data.
        if (root == nullptr) diagnostics::Utils::LogAndCrash(engine::Cat(slot.name, " are not found!"));
        this->*slot.field = root;
    }
    _progressBar = engine::FindObjectOfType<ProgressBar>(true);
    _rateUsTimeTable = engine::FindObjectOfType<RateUsTimeTable>(true);
    if (auto* rateUs = _rateUsScreen.Get()) _rateUsScreenComponent = rateUs->GetComponent<RateUsScreen>();
    if (engine::SceneObject* global = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true)) {
        // The shop takes the whole counter panel (the tagged number is a child of it), so the panel's
        // place and its icon go with the number and come back whole.
        engine::SceneObject* panel = global;
        while (panel->Parent() != nullptr && panel->Parent() != _reusableUI.Get()) panel = panel->Parent();
        // The climb stops at a direct child of the reusable elements, or at an object with no
        // parent. For ReusableUI > panel > number it yields the panel. A parentless end means the
        // number lies outside the reusable elements, and then only the number itself is moved.
        _globalDiamondsObject = panel->Parent() != nullptr ? panel : global;
    }
    // These fourteen roots are the ones HideAllScreens works on. The reusable elements are left
    // out on purpose: they stay up while screens change.
    _screenObjects.clear();
    for (const engine::Ref<engine::SceneObject>* root :
         {&_startScreen, &_settingsScreen, &_GDRPScreen, &_gameScreen, &_pauseScreen, &_failScreen, &_finalScreen, &_rateUsScreen,
          &_shopScreen, &_chestRoomScreen, &_chestBoxScreen, &_dailyMissions, &_nativeShop, &_vipLevelScreen}) {
        _screenObjects.push_back(*root);
    }
    if (auto* final = _finalScreen.Get()) {
        if (auto* screen = final->GetComponentInChildren<IFinalScreen>(true)) _iFinalScreen = screen;
    }
    if (auto* final = _iFinalScreen.Get()) final->SetStarsResult(0);
    _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    if (!_rateUsTimeTable) engine::Log::Warning("LunaVexScreensManager: no RateUsTimeTable; ratings are never asked for");
    _started = true;
}

// Falls back to a search by name, so callers get an answer even before OnEnable has resolved the
// reference. The method is const and does not keep what it finds.
engine::SceneObject* LunaVexScreensManager::BaseWrapperObject() const {
    if (_baseWrapperObject) return _baseWrapperObject.Get();
    return _baseWrapperObjectName.empty() ? nullptr : engine::Find(_baseWrapperObjectName, true);
}

engine::SceneObject* LunaVexScreensManager::LevelLoaderObject() const {
    if (_levelLoaderObject) return _levelLoaderObject.Get();
    return _levelLoaderObjectName.empty() ? nullptr : engine::Find(_levelLoaderObjectName, true);
}

packages::ads::IAdsManagerView* LunaVexScreensManager::AdsManager() const {
    return _adsManager.Get();
}

// The reusable elements are tested apart because they are not in _screenObjects. The others are
// matched by the object's current name, so renaming a root at run time changes what is found.
engine::SceneObject* LunaVexScreensManager::Root(const std::string& name) const {
    if (name == Names::ReusableUI) return _reusableUI.Get();
    for (const auto& root : _screenObjects) {
        if (root && root->Name() == name) return root.Get();
    }
    return nullptr;
}

// Level and Currency feed the analytics events; without a game state these report level 1 and
// currency 0.
int LunaVexScreensManager::Level() {
    auto* wrapper = _gameWrapper.Get();
    return wrapper ? wrapper->GetСurrentLevel() : 1;
}

int LunaVexScreensManager::Currency() {
    auto* wrapper = _gameWrapper.Get();
    return wrapper ? wrapper->GetCurrencyAmount() : 0;
}

// --- The three effects -------------------------------------------------------------------------------

void LunaVexScreensManager::ShowWithHiding(engine::SceneObject* root) {
    if (root == nullptr) return;
    // The screen that borrowed the counter (the shop, the chest room) goes with any full screen shown after
    // it, and the counter comes home, or it would hide with its borrower.
    if (const auto* global = _globalDiamondsObject.Get(); global && global->Parent() != _reusableUI.Get() && global->Parent() != root) {
        LendGlobalDiamonds(nullptr);
    }
    // HideAllScreens gets this root as the one to keep, so a hide still pending on it is dropped
    // and does not switch it off again.
    root->SetActive(true);
    HideAllScreens(true, root);
}

void LunaVexScreensManager::Overlay(engine::SceneObject* root) {
    if (root == nullptr) return;
    // Shown again before an earlier hide ran out (a pause pressed right after the level started): it stays.
    std::erase_if(_pendingHides, [&](const engine::Ref<engine::SceneObject>& r) { return r.Get() == root; });
    root->SetActive(true);
}

// Hides this root alone, but any other hide still waiting is completed at once on the way.
void LunaVexScreensManager::Hide(engine::SceneObject* root) { HideAllScreens(false, root); }

// Does nothing unless both the counter and its home were found in Start. Repeating a call is
// harmless, since the panel moves only when its parent differs.
void LunaVexScreensManager::LendGlobalDiamonds(engine::SceneObject* root) {
    engine::SceneObject* global = _globalDiamondsObject.Get();
    engine::SceneObject* home = _reusableUI.Get();
    if (global == nullptr || home == nullptr) return;
    engine::SceneObject* to = root != nullptr ? root : home;
    if (global->Parent() != to) global->SetParent(to, false);
}

// The kept root leaves the list without being switched off; it is the one about to be shown.
void LunaVexScreensManager::FinishPendingHides(engine::SceneObject* keep) {
    // A hide cut short would leave its root up with its children gone; finish it instead.
    for (const auto& root : _pendingHides) {
        if (auto* object = root.Get(); object != nullptr && object != keep) object->SetActive(false);
    }
    _pendingHides.clear();
}

void LunaVexScreensManager::HideAllScreens(bool active, engine::SceneObject* exception) {
    // Stopping the routines also stops hides that are waiting, so their roots must be switched off
    // right after, or they would stay active. For example, a screen change at 0 s followed by a
    // Hide at 0.1 s switches the first batch off at 0.1 s, not 0.3 s. This stops all routines of
    // this component, so work that must outlive a screen change has to run on another one.
    StopAllRoutines();
    FinishPendingHides(active ? exception : nullptr);
    for (const auto& root : _screenObjects) {
        engine::SceneObject* object = root.Get();
        if (object == nullptr) continue;
        const bool chosen = active ? object != exception : object == exception;
        if (!chosen) continue;
        // Roots that are already inactive are listed too: after a full screen is shown, up to
        // thirteen are pending. An overlay opened within the delay is therefore usually on this
        // list, and Overlay has to take it off.
        _pendingHides.push_back(root);
        StartRoutine(HideRoutine(root));
    }
}

// Takes a Ref rather than a pointer because the root may be destroyed during the wait; it is
// fetched again afterwards.
engine::Routine LunaVexScreensManager::HideRoutine(engine::Ref<engine::SceneObject> root) {
    if (engine::SceneObject* object = root.Get()) {
        for (int i = 0; i < object->ChildCount(); ++i) {
            engine::SceneObject& child = object->Child(i);
            const auto* reader = child.GetComponent<ScreenStateReader>();
            // A child marked as main preset is left alone here and disappears only when the root
            // itself is switched off.
            if (reader != nullptr && reader->MainPreset()) continue;
            // Children with their own hide behaviour get HideDelay to play it before the root
            // goes; plain children vanish at once.
            if (auto* ui = child.GetComponent<UIBaseClass>()) {
                ui->Hide();
            } else {
                child.SetActive(false);
            }
        }
    }
    // Real seconds: a paused game (time scale 0) must still be able to close its pause screen.
    co_await engine::UnscaledSeconds(HideDelay);
    // Overlay cancels a hide by erasing the entry, not by stopping the routine. Finding nothing to
    // erase therefore means the root was shown again and must stay active.
    const bool stillHiding = std::erase_if(_pendingHides, [&](const engine::Ref<engine::SceneObject>& r) { return r == root; }) > 0;
    if (engine::SceneObject* object = root.Get(); object != nullptr && stillHiding) object->SetActive(false);
}

// --- Operations --------------------------------------------------------------------------------------

void LunaVexScreensManager::ShowStartScreen() { ShowWithHiding(_startScreen.Get()); }
void LunaVexScreensManager::HideStartScreen() { Hide(_startScreen.Get()); }

void LunaVexScreensManager::ShowShopScreen() {
    Overlay(_shopScreen.Get());
    if (auto* analytics = _analitics.Get()) analytics->ShopOpened(Level(), Currency());
    LendGlobalDiamonds(_shopScreen.Get());
}

void LunaVexScreensManager::HideShopScreen() {
    // The counter goes home before the hide starts; as a child of the shop it would be hidden
    // along with the others.
    LendGlobalDiamonds(nullptr);
    Hide(_shopScreen.Get());
    if (auto* analytics = _analitics.Get()) analytics->ShopClosed(Currency());
}

void LunaVexScreensManager::ShowChestRoom() {
    if (auto* analytics = _analitics.Get()) analytics->ChestRoomShown(Level());
    ShowWithHiding(_chestRoomScreen.Get());
    // The room covers the screen: the chests' diamonds fly to the counter, which shows above it.
    LendGlobalDiamonds(_chestRoomScreen.Get());
}
void LunaVexScreensManager::HideChestRoom() {
    // Returned first for the same reason as in HideShopScreen.
    LendGlobalDiamonds(nullptr);
    Hide(_chestRoomScreen.Get());
}

void LunaVexScreensManager::AddChestRoomKey() {
    // Only one branch runs: with a key row present the key is handed to the panel, and this method
    // does not touch the store itself.
    if (auto* panel = engine::FindObjectOfType<rewards::KeysPanel>()) {
        panel->SetNewKey();
    } else if (auto* wrapper = _gameWrapper.Get()) {
        // No key row on screen: the key is stored all the same (the store caps the count).
        wrapper->SetChestRoomKeysAmount(1);
    }
}

void LunaVexScreensManager::ShowChestBox() { ShowWithHiding(_chestBoxScreen.Get()); }
void LunaVexScreensManager::HideChestBox() { Hide(_chestBoxScreen.Get()); }

void LunaVexScreensManager::SetProgressBarCount(int count) {
    if (auto* bar = _progressBar.Get()) {
        bar->Object().SetActive(true);
        bar->SetSliderCount(count);
    }
}

void LunaVexScreensManager::UpdateProggresBarValue(float value) {
    if (auto* bar = _progressBar.Get()) {
        bar->Object().SetActive(true);
        bar->UpdateProgressValue(value);
    }
}

// Even reading the value switches the bar on. Without a bar the result is 0, which callers cannot
// tell from an empty one.
float LunaVexScreensManager::GetBarValue() {
    auto* bar = _progressBar.Get();
    if (bar == nullptr) return 0;
    bar->Object().SetActive(true);
    return bar->GetСurrentValue();
}

void LunaVexScreensManager::ShowSettingsScreen() { Overlay(_settingsScreen.Get()); }
void LunaVexScreensManager::HideSettingsScreen() { Hide(_settingsScreen.Get()); }

void LunaVexScreensManager::ShowPauseScreen() {
    Overlay(_pauseScreen.Get());
    if (auto* root = _pauseScreen.Get()) {
        if (auto* pause = root->GetComponent<PauseScreen>()) pause->SetPausePreset();
    }
}

// Uses the pause root with another preset, so HidePauseScreen closes this one as well.
void LunaVexScreensManager::ShowRestartScreen() {
    Overlay(_pauseScreen.Get());
    if (auto* root = _pauseScreen.Get()) {
        if (auto* pause = root->GetComponent<PauseScreen>()) pause->SetRestartPreset();
    }
}

void LunaVexScreensManager::HidePauseScreen() { Hide(_pauseScreen.Get()); }
void LunaVexScreensManager::ShowGDPRScreen() { Overlay(_GDRPScreen.Get()); }
void LunaVexScreensManager::HideGDPRScreen() { Hide(_GDRPScreen.Get()); }
void LunaVexScreensManager::ShowRateUsScreen() { Overlay(_rateUsScreen.Get()); }
void LunaVexScreensManager::HideRateUsScreen() { Hide(_rateUsScreen.Get()); }
void LunaVexScreensManager::ShowGameScreen() { ShowWithHiding(_gameScreen.Get()); }
void LunaVexScreensManager::HideGameScreen() { Hide(_gameScreen.Get()); }

void LunaVexScreensManager::ShowFailScreen() {
    ShowWithHiding(_failScreen.Get());
    ContinueIfUnauthored(_failScreen.Get(), false);
}
void LunaVexScreensManager::HideFailScreen() { Hide(_failScreen.Get()); }

// OpenFinalScreen shows the screen and nothing more; this adds the store request when a rating is
// due, and the automatic advance while the screen has no content. Without a time table no rating
// is due.
void LunaVexScreensManager::ShowFinalScreen() {
    auto* table = _rateUsTimeTable.Get();
    const bool rateUs = table != nullptr && table->RateUsExpected();
    OpenFinalScreen();
    if (rateUs) {
        if (auto* runner = _storeRunner.Get()) runner->Open(StoreFactory::CreateStore(""), _gameWrapper);
    }
    ContinueIfUnauthored(_finalScreen.Get(), true);
}

void LunaVexScreensManager::OpenFinalScreen() { ShowWithHiding(_finalScreen.Get()); }
void LunaVexScreensManager::HideFinalScreen() { Hide(_finalScreen.Get()); }

void LunaVexScreensManager::SetDiamondsToFinalScreen(int diamondsCount) {
    if (auto* final = _iFinalScreen.Get()) final->SetDiamondResult(diamondsCount);
    // The rating screen takes the same diamond count as its score.
    if (auto* rateUs = _rateUsScreenComponent.Get()) rateUs->SetScore(diamondsCount);
}

void LunaVexScreensManager::SetStarsToFinalScreen(int starsCount) {
    if (auto* final = _iFinalScreen.Get()) final->SetStarsResult(starsCount);
}

void LunaVexScreensManager::ShowDailyMissionsScreen() { ShowWithHiding(_dailyMissions.Get()); }
void LunaVexScreensManager::HideDailyMissionsScreen() { Hide(_dailyMissions.Get()); }
// Unlike ShowShopScreen, this replaces the other screens and does not borrow the counter.
void LunaVexScreensManager::ShowNativeShopScreen() { ShowWithHiding(_nativeShop.Get()); }
void LunaVexScreensManager::HideNativeShopScreen() { Hide(_nativeShop.Get()); }

// An index without a matching option returns before any root changes. If the root has no option
// component at all, it is shown as it stands.
void LunaVexScreensManager::ShowVipLevelScreen(int optionScreenIndex) {
    engine::SceneObject* root = _vipLevelScreen.Get();
    if (root == nullptr) return;
    auto* options = root->GetComponentInChildren<rewards::VipScreenOptionState>(true);
    // A variant that does not exist is logged there and the offer skipped, leaving the screens as they are.
    if (options != nullptr && !options->HasOption(optionScreenIndex)) {
        options->ChangeScreenOption(optionScreenIndex);
        return;
    }
    root->SetActive(true);
    if (options != nullptr) options->ChangeScreenOption(optionScreenIndex);
    HideAllScreens(true, root);
}
void LunaVexScreensManager::HideVipLevelScreen() { Hide(_vipLevelScreen.Get()); }

// --- Screens not authored yet ------------------------------------------------------------------------

void LunaVexScreensManager::ContinueIfUnauthored(engine::SceneObject* root, bool nextLevel) {
    // One child is enough to count as authored; from then on the screen's own controls must move
    // the game on.
    if (root == nullptr || root->ChildCount() > 0) return;
    // Its own routine object, so the hides that follow do not stop it.
    if (auto* runner = _storeRunner.Get()) runner->StartRoutine(ContinueUnauthoredScreen(root, nextLevel));
}

engine::Routine LunaVexScreensManager::ContinueUnauthoredScreen(engine::Ref<engine::SceneObject> root, bool nextLevel) {
    co_await engine::Seconds(UnauthoredScreenContinueDelay);
    // If the screen was closed or destroyed meanwhile, nothing is advanced. At normal speed a hide
    // begun by 0.7 s has switched the root off before the 1 s check.
    if (!root || !root->ActiveSelf()) co_return;
    if (nextLevel) {
        // The advance comes before the reload, so the reloaded scene can read the new level. After
        // a fail the level is left unchanged and the same one restarts.
        if (auto* wrapper = _gameWrapper.Get()) wrapper->SetNextLevel();
    }
    if (auto* loader = _levelLoader.Get()) {
        loader->ReloadScene(nextLevel ? "level_win" : "level_fail");
    } else {
        engine::Log::Error("LunaVexScreensManager: no level loader to go on from the screen");
    }
}

}  // namespace packages::screens
