#pragma once
// The continue offer of the fail screen: after a rewarded ad the hero comes back at its last safe
// position and play goes on where it stopped. A press asks once until the ad answers.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}
namespace packages::analytics {
class AnalyticsManager;
}
namespace packages::screens {
class LunaVexScreensManager;
}

namespace game::level {

class ReturnButton final : public engine::Behaviour {
public:
    static constexpr const char* ActiveButtonName = "Button_Continue_Active";
    static constexpr const char* Placement = "level_fail_rkvp";

    void Start() override;
    void OnEnable() override { _asked = false; }

    void ContinueClicked();
    void Revive();

private:
    engine::Ref<packages::analytics::AnalyticsManager> _analyticsManager;
    engine::Ref<engine::Component> _adsManager;
    engine::Ref<packages::screens::LunaVexScreensManager> _screensManager;
    engine::Ref<engine::ui::Button> _button;
    bool _asked = false;
};

}  // namespace game::level
