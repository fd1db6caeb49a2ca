#pragma once
// The settings pop-up on "Settings": the sound and haptics switches change the store at once and
// are reported half a second later, once per real change.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::analytics {
class AnalyticsManager;
}
namespace engine::ui {
class Button;
}

namespace packages::screens {

class Toggle;

class SettingsScreen final : public BaseScreenController {
public:
    static constexpr float ReportDelay = 0.5f;

    // The switches take their state from the store here, before either of them first draws.
    void OnEnable() override;
    void Start() override;

private:
    enum class Setting { Sound, Haptic };
    void BindToggle(Toggle* toggle, Setting setting);
    engine::Routine Report(Setting setting);
    void StartReport(Setting setting);
    bool Stored(Setting setting);

    engine::Ref<engine::ui::Button> _soundToggle;
    engine::Ref<engine::ui::Button> _hapticToggle;
    engine::Ref<engine::ui::Button> _GDPRButton;
    bool _lastSoundSettings = true;
    bool _lastHapticSettings = true;
    bool _bound = false;
    engine::Ref<analytics::AnalyticsManager> _analitics;
};

}  // namespace packages::screens
