#pragma once
// Sets every body of the cauldron going at once (an animation event), with the cauldron's thud a
// second later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::obstacles {

class InteractiveObstacleSound;
class SharKiller;

class SharKillerController final : public engine::Behaviour {
public:
    static constexpr float ThudDelay = 1.0f;
    static constexpr float ThudVolume = 1.0f;

    void Start() override;
    void SetForce();

    std::vector<engine::Ref<SharKiller>> sharKillers;

private:
    engine::Ref<InteractiveObstacleSound> _soundController;
};

}  // namespace game::obstacles
