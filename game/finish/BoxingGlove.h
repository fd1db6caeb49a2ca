#pragma once
// The boxing glove: it punches every 1 to 2 s and feints in between; a punch that lands on the hero
// knocks it away and ends the level with the glove's reward.
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine
namespace game::level {
class Control;
}

namespace game::finish {

class BoxingGlove final : public engine::Behaviour {
public:
    static constexpr float MinWait = 1;
    static constexpr float MaxWait = 2;
    // No feint this close before a punch.
    static constexpr float NoFeintBefore = 0.5f;
    static constexpr float KnockImpulse = 20;
    static constexpr float PayDelay = 0.7f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    int Punches() const { return _punches; }
    int Feints() const { return _feints; }

    engine::Ref<engine::Animator> _gloveAnimator;
    int _reward = 100;

private:
    engine::Routine PunchTimer();
    engine::Routine Knockout();

    // Its own draws, so the glove's rhythm leaves the level's shared random sequence as it was.
    engine::RandomSource _random;
    bool _finished = false;
    int _punches = 0;
    int _feints = 0;
    engine::Ref<engine::RigidBody> _heroRig;
    engine::Ref<level::Control> _hero;
};

}  // namespace game::finish
