#pragma once
// The settings button of the bonus-level screen: reports the click and opens the settings screen.
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::analytics {
class AnalyticsManager;
}

namespace game::ui {

class ButtonSettingsHandler final : public packages::screens::BaseScreenController {
public:
    static constexpr const char* AnalyticsObjectName = "AnalyticsManager";

    void Start() override;
    void SettingsButtonClicked();

private:
    engine::Ref<packages::analytics::AnalyticsManager> _analyticsManager;
};

}  // namespace game::ui
