#pragma once
// The trigger child of a wheel-finish platform: hands the arriving hero to the platform.
#include "engine/core/Component.h"

namespace game::finish {

class FinishTrigger final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::finish
