#pragma once
// The level controller on "GameManager": the start state (start screen, banner, at most one pop-up, the
// bonus-level offer), the game state on the first press, the final state once per level with its
// reward, and the fail state.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ads/ILevelStartState.h"
#include "game/hero/ILevelStates.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::analytics {
class AnalyticsManager;
}
namespace packages::remoteconfig {
class LunavexConfig;
}
namespace packages::screens {
class IBaseGameWrapper;
class LunaVexScreensManager;
namespace missions {
class MissionScreenDisplay;
}
namespace rewards {
class DailyBonusScreen;
}
}  // namespace packages::screens
namespace game::ads {
class ZarvoAdsManager;
}
namespace game::sound {
class LoopEnable;
class SoundController;
}  // namespace game::sound

namespace game::level {

class MapBuilder;

class GameManager final : public packages::screens::BaseScreenController, public ads::ILevelStartState, public ILevelStates {
public:
    static constexpr float FinishSoundDuration = 0.5f;
    static constexpr const char* LevelWinPlacement = "level_win";
    static constexpr int AttributionLevel = 5;

    void Start() override;

    engine::Routine StartState();
    // Runs the start state on this controller.
    void BeginStartState() override;
    void GameState() override;
    void FinalState(int reward);
    void FailState() override;

    int CurrentLevel();
    int FailCount() const { return _failCount; }
    bool GameStarted() const { return _gameStarted; }
    bool IsFinished() const { return _finished; }

    // For observers outside the scene (the bot, tests): a fail, and the accepted win with its reward.
    engine::Event<> failed;
    engine::Event<int> finished;

    engine::Ref<ads::ZarvoAdsManager> zarvoAdsManager;  // set by the scene

private:
    engine::Routine FinalStateRoutine(int reward);
    engine::Routine FinalScreenWait(int reward);
    packages::screens::LunaVexScreensManager* Screens();

    engine::Ref<packages::screens::LunaVexScreensManager> _screensManager;
    engine::Ref<ads::ZarvoAdsManager> _zarvoAdsManager;
    engine::Ref<packages::analytics::AnalyticsManager> _analyticsManager;
    engine::Ref<sound::SoundController> _soundController;
    bool _finished = false;
    engine::Ref<packages::screens::missions::MissionScreenDisplay> _dailyMissions;
    engine::Ref<packages::screens::rewards::DailyBonusScreen> _dailyBonusScreen;
    engine::Ref<sound::LoopEnable> _loopEnable;
    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    engine::Ref<MapBuilder> _mapBuilder;
    engine::Ref<packages::screens::IBaseGameWrapper> _wrapper;
    int _failCount = 0;
    bool _gameStarted = false;
};

}  // namespace game::level
