#pragma once
// One distance mark along the rocket's flight: passed with its particles, it plays them and raises the
// rocket's reward to its own; a mark without particles only changes its colour. Each counts once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class ParticleSystem;
}

namespace game::finish {

class RocketFinish;

class RocketFinishDistaceTrigger final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::ParticleSystem> _parts1;
    engine::Ref<engine::ParticleSystem> _parts2;
    engine::MaterialPtr _finishMat;
    int _reward = 0;
    engine::Ref<RocketFinish> _rocketFinish;
};

}  // namespace game::finish
