#pragma once
// The start screen on "StartScreen": settings, shop and daily-missions buttons over the level, which
// starts with the first touch on the play area around them.
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::analytics {
class AnalyticsManager;
}
namespace engine::ui {
class Button;
}

namespace packages::screens {

class StartScreen final : public BaseScreenController {
public:
    void Start() override;

private:
    engine::Ref<engine::ui::Button> _settingsButton;
    engine::Ref<engine::ui::Button> _shopButton;
    engine::Ref<engine::ui::Button> _dailyMissions;
    engine::Ref<analytics::AnalyticsManager> _analytics;
};

}  // namespace packages::screens
