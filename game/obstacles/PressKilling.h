#pragma once
// The kill zone under a press: the hero entering it fails the level, the press stops, a burst plays
// where the hero was and the hero is taken out of sight.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/animation/AnimatorHash.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game::obstacles {

class PressKilling final : public engine::Behaviour {
public:
    static constexpr int Off = engine::AnimatorHash("Off");
    static constexpr engine::Vec3 OutOfSight{100, 100, 100};

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleSystem> _particle;
};

}  // namespace game::obstacles
