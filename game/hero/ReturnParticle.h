#pragma once
// The sparkle on a child of the hero when the hero is put back after a fail.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game::level {

class ReturnParticle final : public engine::Behaviour {
public:
    void Awake() override { _particle = GetComponent<engine::ParticleSystem>(); }
    void ReturnParticlePlay() {
        if (auto* particle = _particle.Get()) particle->Play();
    }

private:
    engine::Ref<engine::ParticleSystem> _particle;
};

}  // namespace game::level
