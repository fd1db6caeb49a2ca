/*
 * Drives one level from start screen to win or fail, mostly as routines that wait for frames,
 * seconds or a condition. Start gathers the collaborators, and the later states test each one, so
 * a scene that lacks some of them still runs. Two flags link the states: _gameStarted, set by
 * GameState, stops the start routine from covering a running level, and _finished, set by the win,
 * shuts out further wins and later fails. A win passes through FinalStateRoutine, an interstitial
 * if there is one, and then FinalScreenWait.
 */
#include "game/level/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/ZarvoAdsManager.h"
#include "game/level/MapBuilder.h"
#include "game/ui/ResultStarsWrapper.h"
#include "packages/screens/BaseGameWrapper.h"
#include "game/sound/LoopEnable.h"
#include "game/sound/SoundController.h"
#include "packages/analytics/AnalyticsManager.h"
#include "platform/attribution/AttributionService.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/missions/MissionScreenDisplay.h"
#include "packages/screens/rewards/DailyBonusScreen.h"

namespace game::level {

void GameManager::Start() {
    _wrapper = BaseWrapper();
    _loopEnable = engine::FindObjectOfType<sound::LoopEnable>();
    if (engine::SceneObject* missions = engine::FindWithTag(packages::screens::missions::MissionScreenDisplay::Tag)) {
        _dailyMissions = missions->GetComponent<packages::screens::missions::MissionScreenDisplay>();
    }
    _soundController = engine::FindObjectOfType<sound::SoundController>();
    _analyticsManager = engine::FindObjectOfType<packages::analytics::AnalyticsManager>();
    if (auto* loop = _loopEnable.Get()) {
        if (auto* wrapper = _wrapper.Get()) loop->TurnLoop(wrapper->GetSoundSettings());
    }
    _mapBuilder = GetComponent<MapBuilder>();
    _zarvoAdsManager = GetComponent<ads::ZarvoAdsManager>();
    // Without a configuration the game still runs; the VIP offer in StartState is then skipped.
    try {
        _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Cat("GameManager: no configuration: ", e.what()));
    }
}

int GameManager::CurrentLevel() {
    auto* wrapper = _wrapper.Get();
    // Without a wrapper the level counts as 1, the same fallback the start-up loader uses.
    return wrapper ? wrapper->GetСurrentLevel() : 1;
}

packages::screens::LunaVexScreensManager* GameManager::Screens() {
    // The lookup is cached only when it succeeds, so a screens object that appears later is found
    // by the next call. The result may be null.
    if (!_screensManager) {
        if (engine::SceneObject* screens = engine::Find(packages::screens::LunaVexScreensManager::ObjectName)) {
            _screensManager = screens->GetComponent<packages::screens::LunaVexScreensManager>();
        }
    }
    return _screensManager.Get();
}

engine::Routine GameManager::StartState() {
    // The frame's wait comes before the screen lookups, and the cached manager is dropped so that
    // the search is made afresh.
    co_await engine::NextFrame();
    _screensManager = {};
    Screens();
    if (engine::SceneObject* bonus = engine::Find(packages::screens::rewards::DailyBonusScreen::ObjectName)) {
        _dailyBonusScreen = bonus->GetComponent<packages::screens::rewards::DailyBonusScreen>();
    }
    auto* missions = _dailyMissions.Get();
    auto* bonus = _dailyBonusScreen.Get();
    // Both answers are taken before the start screen shows and are acted on after the half second
    // below.
    const bool missionsDue = missions != nullptr && missions->IsShowScreen();
    const bool bonusDue = bonus != nullptr && bonus->GetDailyBonusStatus();
    // A press in the very first frame already showed the game screen; it stays.
    if (auto* screens = Screens(); screens && !_gameStarted) screens->ShowStartScreen();
    co_await engine::Seconds(0.5f);
    // The banner comes before the _gameStarted test, so it also shows for a player who pressed
    // early.
    if (auto* ads = _zarvoAdsManager.Get()) ads->ShowBanner();
    // The pop-ups belong to the start screen: a player who already started the level plays on.
    if (_gameStarted) co_return;
    // The daily bonus wins over the missions: when both are due, only the bonus opens on this
    // start.
    if (bonusDue) {
        bonus->OnStart();
    } else if (missionsDue) {
        if (auto* screens = Screens()) screens->ShowDailyMissionsScreen();
    }
    const auto* map = _mapBuilder.Get();
    // The VIP offer is separate from the pop-ups above and can follow one of them. It needs a
    // crystal level, a level at or past the configured start, and an option other than 0, which
    // turns the offer off.
    if (map && map->isCrystalLevel() && _lunavexConfig && CurrentLevel() >= _lunavexConfig->VipScreenLevelStart() &&
        _lunavexConfig->VipScreenOptionIndex() != 0) {
        if (auto* screens = Screens()) screens->ShowVipLevelScreen(_lunavexConfig->VipScreenOptionIndex());
    }
}

void GameManager::BeginStartState() { StartRoutine(StartState()); }

void GameManager::GameState() {
    _gameStarted = true;
    // The stars are held statically rather than by this controller, so they are reset here;
    // otherwise the LevelFinished report could carry the count of an earlier level.
    ui::ResultStarsWrapper::SetResultLevelStars(0);
    if (auto* screens = Screens()) screens->ShowGameScreen();
}

void GameManager::FinalState(int reward) { StartRoutine(FinalStateRoutine(reward)); }

engine::Routine GameManager::FinalStateRoutine(int reward) {
    // The wait comes before the _finished test, so two calls close together both sleep, and the
    // first to wake claims the win.
    co_await engine::Seconds(FinishSoundDuration);
    if (_finished) co_return;  // a level is won once, whichever finish calls first
    _finished = true;
    if (auto* loop = _loopEnable.Get()) loop->TurnLoop(false);
    engine::Log::Info(engine::Cat("Level finished with reward ", reward));
    // Observers hear of the win before the interstitial and the final screen.
    finished.Invoke(reward);
    const engine::Ref<GameManager> self = Self<GameManager>();
    // The final screen is started from a callback that may run after this routine has ended, hence
    // the tested reference to the manager.
    auto wait = [self, reward] {
        if (GameManager* manager = self.Get()) manager->StartRoutine(manager->FinalScreenWait(reward));
    };
    if (auto* ads = zarvoAdsManager.Get()) {
        ads->ShowInterstitial(LevelWinPlacement, wait);
    } else {
        wait();
    }
    // These reports do not wait for the ad callback or the final screen.
    const int level = CurrentLevel();
    if (auto* analytics = _analyticsManager.Get()) {
        analytics->LevelFinished(level, ui::ResultStarsWrapper::GetResultLevelStars(), std::to_string(reward));
    }
    // Sent for this one level number, not for the levels after it.
    if (level == AttributionLevel) {
        platform::AttributionService::Get().SendEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
    }
}

engine::Routine GameManager::FinalScreenWait(int reward) {
    // The final screen and its sound hold back until the application has focus and no interstitial
    // is showing. Without an ad manager, focus alone decides.
    co_await engine::Until([this] {
        const auto* ads = _zarvoAdsManager.Get();
        return engine::Application::IsFocused() && !(ads && ads->IsShowingInterstitialAd());
    });
    if (auto* sound = _soundController.Get()) sound->PlayLevelFinishedSound();
    if (auto* screens = Screens()) {
        // The reward is set first, so the final screen opens with the right amount.
        screens->SetDiamondsToFinalScreen(reward);
        screens->ShowFinalScreen();
    }
}

void GameManager::FailState() {
    // A fail after the win was accepted would put the fail screen over the final screen.
    if (_finished) return;
    // Fails are not limited to one as the win is: each call before the win counts, stops the loop
    // and notifies again.
    ++_failCount;
    if (auto* loop = _loopEnable.Get()) loop->TurnLoop(false);
    engine::Log::Info("Level failed");
    failed.Invoke();
    if (auto* screens = Screens()) screens->ShowFailScreen();
    if (auto* analytics = _analyticsManager.Get()) analytics->LevelFailed(CurrentLevel(), 0);
}

}  // namespace game::level
