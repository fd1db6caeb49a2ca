#pragma once
// A landing block of the finish row with a reward or a multiplier on it: when the blade comes to rest on
// it or the hero touches it, it freezes the hero, switches every other block off, flickers and pays.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "game/finish/IFallbackFinish.h"
#include "game/level/LevelDiamonds.h"

namespace engine {
class RigidBody;
}
namespace game::level {
class Control;
}
namespace game::sound {
class SoundController;
}

namespace game::finish {

class RewardLabel;

class SimpleFinish final : public engine::Behaviour, public IFallbackFinish {
public:
    static constexpr const char* DiamondProperty = level::LevelDiamondsPrefs;
    static constexpr float FlickerSeconds = 2;
    static constexpr int FlickerHalfSteps = 20;
    static constexpr float RestingSpeed = 0.5f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    void ForceFinish();
    // The reward this block pays now.
    int Reward() const;
    bool Landed() const { return _finished; }
    bool Paid() const { return _paid; }
    bool InEnding() const { return _ending; }

    engine::Vec3 FallbackPosition() const override { return Object().Position(); }
    bool FinishUnderway() const override { return _finished || _ending; }
    void FinishForStoppedHero() override;

    bool _multiplication = false;
    engine::Ref<RewardLabel> _textMesh;
    std::vector<engine::Ref<engine::SceneObject>> _finishBlock;
    int _reward = 10;
    float _finishEventTimer = 0.5f;
    float _rewardTimer = 1;
    bool _sendingAward = true;
    bool _flicker = true;
    bool _allowStickCollision = false;
    engine::Event<> _finishEvent;
    bool _activeOnContactStay = true;

private:
    void LandingTest(engine::Collider& other);
    void Land();
    void SwitchOffOthers();
    engine::Routine Ending();

    engine::Ref<sound::SoundController> _soundController;
    engine::MaterialPtr _blockMaterial;
    engine::Ref<level::Control> _hero;
    engine::Ref<engine::RigidBody> _stick;
    bool _finished = false;
    engine::RoutineHandle _finishCoroutine;
    bool _ending = false;
    bool _paid = false;
};

}  // namespace game::finish
