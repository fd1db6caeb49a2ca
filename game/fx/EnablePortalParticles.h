#pragma once
// Plays the pair of portal particle effects; bound to a button or an animation event.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game::fx {

class EnablePortalParticles final : public engine::Behaviour {
public:
    void EnablePortals() {
        if (auto* first = firstPortal.Get()) first->Play();
        if (auto* second = secondPortal.Get()) second->Play();
    }

    engine::Ref<engine::ParticleSystem> firstPortal;
    engine::Ref<engine::ParticleSystem> secondPortal;
};

}  // namespace game::fx
