#pragma once
// The end of a ride: the hero reaching it is let off the blade, the blade let go of the platform, and
// the gate closes behind.
#include "engine/core/Component.h"

namespace game::obstacles {

class FinishObstacle final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::obstacles
