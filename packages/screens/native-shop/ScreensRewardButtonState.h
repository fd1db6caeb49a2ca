#pragma once
// A rewarded button's look: every second it shows its ads-off picture and turns the button off unless the
// network is reachable and a rewarded video is loaded. `extraCondition` lets a button that is used up stay off.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class Button;
}
namespace packages::ads {
class IAdsManagerView;
}

namespace packages::screens::nativeshop {

class ScreensRewardButtonState : public engine::Behaviour {
public:
    static constexpr float PollSeconds = 1.0f;

    void OnEnable() override;

    // Set by the layout.
    engine::Ref<engine::SceneObject> adsOffImage;

protected:
    // Whether the button may be pressed besides the ad being ready.
    virtual bool Usable() const { return true; }
    void Refresh();
    ads::IAdsManagerView* Ads() const;
    engine::ui::Button* CurrentButton() const { return _currentButton.Get(); }

private:
    engine::Routine Poll();

    engine::Ref<engine::ui::Button> _currentButton;
    engine::Ref<engine::Component> _adsManager;
};

}  // namespace packages::screens::nativeshop
