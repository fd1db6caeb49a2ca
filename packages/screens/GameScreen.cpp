/*
 * Drives the buttons shown during play: restart, pause and skipping the level for a rewarded ad.
 * Start wires the buttons, and a polling routine keeps the skip button in step with the network
 * and the ad. Restart and LevelSkipped both set _leaving, which blocks every later action; Skip
 * only requests the ad, and the level advances in LevelSkipped.
 */
#include "packages/screens/GameScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/RewardedOnce.h"

namespace packages::screens {

void GameScreen::Start() {
    _restartButtom = GetElement("Button_Restart").GetComponent<engine::ui::Button>();
    _pauseButton = GetElement("Button_Pause").GetComponent<engine::ui::Button>();
    _skipLevelButton = GetElement("Button_LevelSkip").GetComponent<engine::ui::Button>();
    _analitics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    // A fallback for Ads(), which prefers the facade of the screens manager.
    if (engine::SceneObject* ads = engine::Find("AdsManager", true)) _adsManager = ads->GetComponent<packages::ads::IAdsManagerView>();
    if (const engine::Scene* active = engine::Scenes().ActiveScene()) _currentSceneName = active->Name();
    if (auto* button = _restartButtom.Get()) button->onClick.AddListener([this] { Restart(); });
    if (auto* button = _pauseButton.Get()) button->onClick.AddListener([this] { Pause(); });
    if (auto* button = _skipLevelButton.Get()) {
        button->onClick.AddListener([this] { Skip(); });
        _skipAdsOff = button->Object().FindChild(AdsOffImageName);
    }
    // The skip button and its mark are known only now, so an earlier update from OnEnable could
    // not have reached them.
    UpdateSkipState();
}

void GameScreen::OnEnable() {
    BaseScreenController::OnEnable();
    _skipAsked = false;
    for (const auto* button : {&_restartButtom, &_pauseButton, &_skipLevelButton}) {
        // _leaving is not cleared here, so a screen that is already on its way out keeps its
        // buttons off when enabled again.
        if (auto* b = button->Get()) b->interactable = !_leaving;
    }
    // Must follow the loop above, which switches the skip button on without asking whether an ad
    // is ready.
    UpdateSkipState();
    StartRoutine(PollSkipState());
}

void GameScreen::UpdateSkipState() {
    const auto* ads = Ads();
    // Needs a network, a facade and a loaded ad. If one is missing, the button is disabled and the
    // ads-off mark appears in its place as the sign why.
    const bool canWatch =
        engine::Input::Reachability() != engine::NetworkReachability::NotReachable && ads != nullptr && ads->RewardedIsLoaded();
    if (auto* button = _skipLevelButton.Get()) button->interactable = canWatch && !_leaving;
    if (auto* mark = _skipAdsOff.Get()) mark->SetActive(!canWatch);
}

engine::Routine GameScreen::PollSkipState() {
    // Has no end of its own: connection and ad state can change at any moment, so both are asked
    // again after every wait.
    for (;;) {
        co_await engine::Seconds(AdsPollSeconds);
        UpdateSkipState();
    }
}

int GameScreen::Level() {
    IBaseGameWrapper* wrapper = BaseWrapper();
    return wrapper ? wrapper->GetСurrentLevel() : 1;
}

packages::ads::IAdsManagerView* GameScreen::Ads() const {
    // Looked up on each call, so a manager or facade that arrives later is picked up without
    // rewiring.
    if (const LunaVexScreensManager* manager = ScenManager(); manager && manager->AdsManager()) return manager->AdsManager();
    return _adsManager.Get();
}

void GameScreen::Restart() {
    if (_leaving) return;
    // Set before the reload, so a rewarded ad still running cannot skip the level as well.
    _leaving = true;
    for (const auto* button : {&_restartButtom, &_pauseButton, &_skipLevelButton}) {
        if (auto* b = button->Get()) b->interactable = false;
    }
    if (auto* analytics = _analitics.Get()) analytics->LevelRestarted(Level());
    if (auto* loader = LevelLoader()) {
        loader->ReloadScene(RestartPlacement);
    } else {
        engine::Log::Error("GameScreen: no level loader to restart the level");
    }
}

void GameScreen::Pause() {
    if (_leaving) return;
    // The pause preset reports the pause; once per press.
    if (auto* manager = ScenManager()) manager->ShowPauseScreen();
}

void GameScreen::Skip() {
    if (_leaving || _skipAsked) return;
    auto* ads = Ads();
    if (ads == nullptr) {
        engine::Log::Error("GameScreen: no ads facade; no level skip");
        return;
    }
    // The scene playing at the press: the level's scene, whatever was active when the screen started.
    if (const engine::Scene* active = engine::Scenes().ActiveScene()) _currentSceneName = active->Name();
    // Counts the press, not the skip; RewardedLevelSkipped is reported only once the reward
    // arrives.
    if (auto* analytics = _analitics.Get()) analytics->RewardedLevelSkipClicked(Level());
    ShowRewardedOnce(*ads, SkipPlacement, *this, &GameScreen::_skipAsked, &GameScreen::LevelSkipped);
}

void GameScreen::LevelSkipped() {
    // A restart pressed while the ad was pending wins over the skip.
    if (_leaving) return;
    _leaving = true;
    for (const auto* button : {&_restartButtom, &_pauseButton, &_skipLevelButton}) {
        if (auto* b = button->Get()) b->interactable = false;
    }
    // Reported before SetNextLevel, so the number is that of the skipped level and not of the one
    // after it.
    if (auto* analytics = _analitics.Get()) analytics->RewardedLevelSkipped(Level());
    // The advance precedes the load, so the scene starts with the new level already stored.
    if (IBaseGameWrapper* wrapper = BaseWrapper()) wrapper->SetNextLevel();
    if (_currentSceneName.empty()) {
        engine::Log::Error("GameScreen: no active scene to load the next level in");
        return;
    }
    // Loads the scene remembered at the press by name, without going through the level loader that
    // Restart uses.
    engine::Scenes().LoadScene(_currentSceneName, engine::LoadMode::Single);
}

}  // namespace packages::screens
