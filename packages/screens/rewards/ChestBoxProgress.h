#pragma once
// The chest-box bar of the final screen: drawn at the stored progress, it fills towards the progress
// plus the configured step and, at 100 %, opens the chest-box screen. The step is stored as soon as
// the bar starts, so leaving the screen early neither loses it nor counts it twice.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui
namespace packages::remoteconfig {
class LunavexConfig;
}

namespace packages::screens {
class LunaVexScreensManager;
}

namespace packages::screens::rewards {

class ChestBoxProgress final : public BaseScreenController {
public:
    static constexpr int FullProgress = 100;
    static constexpr float FillStepSeconds = 0.01f;
    static constexpr int DefaultDelta = 10;

    // Set by the scene.
    float _setFinalValueTime = 1.2f;
    float _timeBeforeChestBox = 0.4f;
    float _fillingSpeed = 0.05f;
    engine::Ref<engine::ui::RectTransform> _fillSprite;
    float _fullVolume = 100;
    engine::Ref<engine::ui::Text> _textProgress;

    void Start() override;

    // The step of one showing, in whole percent: the configured value, kept to 0..100.
    static int ClampDelta(int configured);
    static std::string PercentText(int percent);

private:
    engine::Routine SetProgress(float target);
    engine::Routine SetFinalValues(int finalProgress);
    engine::Routine OpenChestBoxScreen();
    void SetFillHeight(float height);
    float FillHeight() const;

    engine::Ref<LunaVexScreensManager> _lunaVexScreensManager;
    std::shared_ptr<remoteconfig::LunavexConfig> _lunavexConfig;
    engine::RoutineHandle _progressCorutine;
};

}  // namespace packages::screens::rewards
