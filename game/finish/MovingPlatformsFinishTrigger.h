#pragma once
// The camera trigger of the moving-platform finish: turns the camera to the finish view once.
#include "engine/core/Component.h"

namespace game::finish {

class MovingPlatformsFinishTrigger final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::finish
