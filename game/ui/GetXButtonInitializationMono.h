#pragma once
// The holder of the final screen's reward multiplier buttons: the one in use is what a completed
// rewarded ad multiplies the reward by. Until a button kind is chosen none is in use.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/IGetXButton.h"

namespace game::ui {

class GetXButtonInitializationMono : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "GetXButtonInitialization";

    IGetXButton* CurrentButton() const { return _currentButton.Get(); }
    void SetCurrentButton(IGetXButton* button) { _currentButton = button; }

private:
    engine::Ref<IGetXButton> _currentButton;
};

}  // namespace game::ui
