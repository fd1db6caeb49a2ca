#pragma once
// The pause overlay: the pause panel (restart, continue) and the restart confirmation (yes, no). The
// game is paused while the screen is enabled. A restart acts once.
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/IPauseMode.h"

namespace engine::ui {
class Button;
}
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens {

class PauseScreen : public BaseScreenController {
public:
    static constexpr const char* PausePresetName = "PausePreset";
    static constexpr const char* RestartPresetName = "RestartPreset";
    static constexpr const char* RestartPlacement = "level_fail";

    void OnEnable() override;
    void OnDisable() override;

    void SetPausePreset();
    void SetRestartPreset();
    void Restart();
    void Continue();

private:
    int Level();
    engine::ui::Button* ButtonNamed(const char* name);

    engine::Ref<IPauseMode> _IPouseMode;
    engine::Ref<engine::ui::Button> RestartButton;
    engine::Ref<engine::ui::Button> ContinueButton;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Button> NoButton;
    engine::Ref<analytics::AnalyticsManager> _analitics;
    bool _restarting = false;
};

}  // namespace packages::screens
