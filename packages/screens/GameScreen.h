#pragma once
// The in-level screen: restart, pause, and the level skip paid by a rewarded ad. Restart and skip act
// once per showing; a skip whose ad was not watched may be tried again. While no ad can be watched the
// skip is dimmed, with its ads-off mark, and cannot be pressed.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"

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

class GameScreen : public BaseScreenController {
public:
    static constexpr const char* RestartPlacement = "level_fail";
    static constexpr const char* SkipPlacement = "pass_rkvp";
    static constexpr const char* AdsOffImageName = "AdsOff";
    static constexpr float AdsPollSeconds = 1.0f;

    void Start() override;
    void OnEnable() override;

    void Restart();
    void Pause();
    void Skip();

    // Not raised by the screen; the scene may listen.
    engine::Event<> SkipLevelEvent;

private:
    int Level();
    packages::ads::IAdsManagerView* Ads() const;
    void LevelSkipped();
    void UpdateSkipState();
    engine::Routine PollSkipState();

    engine::Ref<engine::ui::Button> _restartButtom;
    engine::Ref<engine::ui::Button> _pauseButton;
    engine::Ref<engine::ui::Button> _skipLevelButton;
    engine::Ref<engine::SceneObject> _skipAdsOff;
    engine::Ref<analytics::AnalyticsManager> _analitics;
    engine::Ref<packages::ads::IAdsManagerView> _adsManager;
    std::string _currentSceneName;
    bool _leaving = false;
    bool _skipAsked = false;
};

}  // namespace packages::screens
