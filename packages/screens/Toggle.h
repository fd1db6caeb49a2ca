#pragma once
// The package's on/off switch: a knob that slides to ±30 and a panel whose colour shows the state.
// Clicks during a slide are ignored; each slide raises ThenTurnOn or ThenTurnOff as it begins.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace packages::screens {

class Toggle final : public engine::Behaviour {
public:
    static constexpr float DeltaXPosition = 30;
    static constexpr float KnobY = -2.2f;

    engine::Ref<engine::ui::RectTransform> _handle;
    engine::Ref<engine::ui::Image> _togglePanel;
    engine::Color TurnOnColor{0.30f, 0.80f, 0.42f, 1};
    engine::Color TurnOffColor{0.62f, 0.64f, 0.70f, 1};
    bool _activeState = false;
    engine::Event<> ThenTurnOn;
    engine::Event<> ThenTurnOff;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    bool ActiveState() const { return _activeState; }
    // Sets the state before the switch has drawn, without raising anything.
    void SetActiveState(bool state) { _activeState = state; }
    bool Turning() const { return _turning; }
    void Click();

private:
    engine::Routine Turn(bool nextState, float speed, bool changeActiveState);

    engine::Ref<engine::ui::Button> _selfButtonComponent;
    engine::RoutineHandle _clickCorutine;
    bool _turning = false;
    engine::ListenerId _clickListener = 0;
};

}  // namespace packages::screens
