#pragma once
// The pause screen's two layouts: the pause panel and the restart confirmation. The screen's buttons
// and the game's pause come with the level-flow screens; the screens manager only switches layouts.
#include "packages/screens/BaseScreenController.h"

namespace packages::screens {

class PauseScreen : public BaseScreenController {
public:
    static constexpr const char* PausePresetName = "PausePreset";
    static constexpr const char* RestartPresetName = "RestartPreset";

    void SetPausePreset();
    void SetRestartPreset();
};

}  // namespace packages::screens
