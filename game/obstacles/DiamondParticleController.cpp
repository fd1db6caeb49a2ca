/*
 * Start fills two parallel lists, the particle systems and the objects that carry them, and
 * PlayParticle walks both with one shared index, moving an entry into place before playing it.
 * When Start finds nothing to pool, the lists stay empty and PlayParticle returns at once.
 */
#include "game/obstacles/DiamondParticleController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace game::obstacles {

void DiamondParticleController::Start() {
    if (Object().ChildCount() == 0) {
        engine::Log::Error("DiamondParticleController: no particle system to pool");
        return;
    }
    engine::SceneObject& first = Object().Child(0);
    auto* system = first.GetComponent<engine::ParticleSystem>();
    if (system == nullptr) {
        engine::Log::Error("DiamondParticleController: its first child has no particle system");
        return;
    }
    _particle.emplace_back(system);
    _particleTransform.emplace_back(&first);
    // Entry 0 is the first child itself, so the count starts at 1 and a pool of 5 needs four
    // copies.
    for (int i = 1; i < ParticlesOnStart; ++i) {
        engine::SceneObject& copy = engine::Instantiate(first, &Object());
        _particle.emplace_back(copy.GetComponent<engine::ParticleSystem>());
        _particleTransform.emplace_back(&copy);
    }
}

void DiamondParticleController::PlayParticle(engine::Vec3 position) {
    if (_particle.empty()) return;
    // The index wraps on the next call, not after the play: the fifth play leaves it at 5, and the
    // sixth resets it to 0 and reuses the first system.
    if (_particleOrder >= static_cast<int>(_particle.size())) _particleOrder = 0;
    const auto index = static_cast<std::size_t>(_particleOrder);
    if (engine::SceneObject* place = _particleTransform[index].Get()) place->SetPosition(position);
    if (auto* system = _particle[index].Get()) system->Play();
    ++_particleOrder;
}

engine::ParticleSystem* DiamondParticleController::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _particle[static_cast<std::size_t>(index)].Get();
}

}  // namespace game::obstacles
