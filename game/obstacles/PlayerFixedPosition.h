#pragma once
// A moving platform's deck: the hero or the blade landing on it rides with the platform.
#include "engine/core/Component.h"

namespace game::obstacles {

class PlayerFixedPosition final : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game::obstacles
