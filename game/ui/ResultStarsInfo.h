#pragma once
// On each result star of the final screen: whether the level earned it.
#include "engine/core/Component.h"

namespace game::ui {

class ResultStarsInfo final : public engine::Behaviour {
public:
    bool StarIsActive() const { return _starIsActive; }
    void StarIsActive(bool active) { _starIsActive = active; }

private:
    bool _starIsActive = false;
};

}  // namespace game::ui
