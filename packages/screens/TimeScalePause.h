#pragma once
// The game's pause: stops the scaled clock (physics, routines, animations of play) and gives back
// the scale it found, so a developer speed-up survives a pause. A pause still on when the object
// goes (the scene is replaced from the pause screen) is given back too.
#include "engine/core/Component.h"

namespace packages::screens {

class TimeScalePause final : public engine::Behaviour {
public:
    void Freeze();
    void Unfreeze();
    bool Frozen() const { return _frozen; }

    void OnDestroy() override { Unfreeze(); }

private:
    bool _frozen = false;
    float _scaleBefore = 1;
};

}  // namespace packages::screens
