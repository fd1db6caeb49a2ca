#pragma once
// The moving-platform finish: the part the blade lands on raises the platform's reward; entering the
// platform opens the chest, bursts the diamonds and pays the reward.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class ParticleSystem;
class RigidBody;
}  // namespace engine
namespace game::level {
class Control;
}

namespace game::finish {

class FinishDiamonds;
class RewardLabel;

class MovingPlatform final : public engine::Behaviour {
public:
    static constexpr int MinReward = 200;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetReward(int reward);
    // The ending, as when the hero enters the platform at `at`; once per level.
    void FinishAt(engine::Vec3 at);
    int CurrentReward() const { return _currentReward; }
    bool IsFinished() const { return _finished; }

    engine::Ref<engine::ParticleSystem> _waterParticle;
    engine::Ref<FinishDiamonds> _diamonds;
    engine::Ref<engine::Animator> _chestAnimator;
    engine::Ref<RewardLabel> _currentRewardText;
    bool _sendingAward = false;  // set: the platform does not pay

private:
    engine::Routine Ending();

    engine::Ref<level::Control> _hero;
    engine::Ref<engine::RigidBody> _stick;
    bool _finished = false;
    int _currentReward = MinReward;
};

}  // namespace game::finish
