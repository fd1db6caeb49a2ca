#pragma once
// The catapult: the hero riding its blade into it is taken into the arm, the arm swings to its throwing
// position, and the aim panel's tap throws the blade spinning towards the row of finish blocks.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/finish/AimPanel.h"

namespace engine {
class RigidBody;
}
namespace game::level {
class CamMove;
class Control;
class Stick;
}  // namespace game::level

namespace game::finish {

class ThrowingFinishAim;

class ThrowingFinish final : public engine::Behaviour, public AimPanel {
public:
    static constexpr const char* AimPanelName = "FinishAimPanel";
    static constexpr float MinPower = 0.25f;
    static constexpr float EntranceUntagSeconds = 5;

    void Awake() override;
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void AimSet(float kf) override;

    bool Loaded() const { return _loaded; }
    bool Thrown() const { return _thrown; }

    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _rotator;
    engine::Ref<engine::SceneObject> _finishStartBlock;
    // The throw at full power, tuned to the blade's mass and inertia: a torque about the catapult's
    // forward axis and forces up and to the right, each acting for one physics step.
    float _throwTorque = -1e8f;
    float _throwUp = 5e5f;
    float _throwRight = 7.5e5f;

private:
    engine::Routine Loading(engine::Ref<engine::Transform> blade);
    engine::Routine TurnBlade(engine::Ref<engine::Transform> blade);
    engine::Routine Release();
    engine::Routine UntagEntrance();

    engine::Ref<ThrowingFinishAim> _throwingFinishAim;
    engine::Ref<level::Control> _hero;
    engine::Ref<level::Stick> _stick;
    engine::Ref<engine::RigidBody> _stickRigidbody;
    engine::Ref<level::CamMove> _cam;
    bool _loaded = false;
    bool _thrown = false;
};

}  // namespace game::finish
