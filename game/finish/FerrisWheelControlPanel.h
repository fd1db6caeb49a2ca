#pragma once
// Added to the play area once the ferris-wheel blade stands: the first press tips the blade over, and
// the panel goes, so only one press counts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::level {
class Control;
}

namespace game::finish {

class FerrisWheelControlPanel final : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;
    void Press();

private:
    engine::Routine Jump();

    engine::Ref<level::Control> _hero;
    bool _pressed = false;
};

}  // namespace game::finish
