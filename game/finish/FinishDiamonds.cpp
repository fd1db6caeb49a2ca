/*
 * Half a second after the call, plays the opening particles, throws out the diamonds as children
 * of this object and makes this object the camera's target. Without a start point they come from
 * the object's own position.
 */
#include "game/finish/FinishDiamonds.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/hero/CamMove.h"

namespace game::finish {

void FinishDiamonds::IntDiamonds() { StartRoutine(Burst()); }

engine::Routine FinishDiamonds::Burst() {
    co_await engine::Seconds(0.5f);
    if (auto* particle = _openParticle.Get()) particle->Play();
    const engine::Vec3 origin = _initPoint ? _initPoint->Position() : Object().Position();
    for (int i = 0; i < _diamondObjectCount && _diamondPref; ++i) {
        engine::SceneObject& diamond = engine::Instantiate(_diamondPref, &Object());
        diamond.SetActive(true);
        // These draws and the two for the forces come from the shared random sequence, so a
        // different diamond count shifts what later users of it draw.
        const float dx = engine::Random::Range(-5.0f, 5.0f);
        const float dy = engine::Random::Range(-5.0f, 5.0f);
        const float dz = engine::Random::Range(-5.0f, 5.0f);
        diamond.SetPosition(origin + engine::Vec3{dx, dy, dz});
        auto& body = diamond.AddComponent<engine::RigidBody>();
        body.SetAngularDrag(1);
        // The negative range throws the diamond backwards along its own forward axis, while the
        // next line lifts it.
        body.AddForce(diamond.Forward() * static_cast<float>(engine::Random::Range(-5000, -3000)));
        body.AddForce(diamond.Up() * static_cast<float>(engine::Random::Range(2000, 7000)));
    }
    if (engine::SceneObject* holder = engine::Find("CameraHolder")) {
        if (auto* camera = holder->GetComponent<level::CamMove>()) camera->_target = &Object();
    }
}

}  // namespace game::finish
