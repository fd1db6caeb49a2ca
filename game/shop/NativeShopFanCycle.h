#pragma once
// A fan on the shop stage: turns 10 degrees about its own y axis every physics step.
#include "engine/core/Component.h"

namespace game::shop {

class NativeShopFanCycle final : public engine::Behaviour {
public:
    static constexpr float DegreesPerStep = 10.0f;

    void FixedUpdate() override;
};

}  // namespace game::shop
