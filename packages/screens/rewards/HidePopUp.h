#pragma once
// Closes a pop-up: its animation back to the start, its parts hidden (presets kept), the dimmer behind
// it faded out, then the pop-up itself hidden.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace packages::screens::rewards {

class HidePopUp final : public engine::Behaviour {
public:
    // Set by the scene: raised when the pop-up closes.
    engine::Event<> hideEvent;

    void Hide();
};

}  // namespace packages::screens::rewards
