#pragma once
// The blade root "Stick": owns the blade's rigid body and decides what the falling blade does when it
// meets the world: drive into the ground, break on danger, brake while cutting, spin on an air tap.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class RigidBody;
}  // namespace engine
namespace packages::remoteconfig {
class LunavexConfig;
}
namespace game::ui {
class ScreenNote;
}

namespace game::sound {
class ASMRController;
class SoundController;
}  // namespace game::sound

namespace game::level {

class BladeBuilder;
class CamMove;
class Control;

class Stick final : public engine::Behaviour {
public:
    static constexpr float LowerAngleThreshold = -200.0f;
    static constexpr float UpperAngleThreshold = -85.0f;
    static constexpr float DriveInAngle = -120.0f;
    static constexpr float MinStickLong = 4.0f;
    // Seconds of the drive-in arming: collider off, then on, then armed again.
    static constexpr float DriveInColliderOffTime = 0.4f;
    static constexpr float DriveInRearmTime = 0.3f;
    static constexpr float CuttingDragResetTime = 0.1f;
    static constexpr float RestingAngularDrag = 0.5f;
    static constexpr float HeroOnGroundDistance = 7.3f;

    static inline engine::Ref<Stick> Instance;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void ChangeRigidbodyKinematic(bool active);
    void DisactiveAnchor();
    void StopDriveInCoroutine();
    void SetSpinForce(float force);
    void SetDrag(float dragKf);
    void SetCanDriveIn();
    void ResetDrag();

    void SetDriveInTrigger(bool value) { _driveInTrigger = value; }
    void Set_ResetDrag(engine::RoutineHandle handle) { _resetDrag = handle; }
    void SetForceStatic(bool value) { _forceStatic = value; }

    engine::RigidBody& Rigidbody() const;
    bool DriveInArming() const;
    float ZRot() const { return zRot; }

    // Rig references, wired by the content that builds the blade.
    engine::Ref<engine::SceneObject> mid;
    engine::Ref<engine::SceneObject> end;
    engine::Ref<Control> Hero;
    engine::Ref<engine::SceneObject> localTouch;
    engine::Ref<engine::ParticleSystem> _DriveInParticle;
    engine::Ref<BladeBuilder> _bladeBuilder;

    bool CanDriveIn = false;
    // Torque and push per unit of spin force; the content sets them for the blade's mass.
    float spinTorquePerForce = -1000000.0f;
    float spinPushPerForce = 10000.0f;

private:
    engine::Routine SetCanDriveInRoutine();
    engine::Routine ResetDragRoutine();
    void StartDriveInArming();
    void DriveIn();
    bool HeroOnTheGround() const;
    void SetSmile();
    void Break(const engine::Collision& collision);
    void BreakAt(engine::Vec3 point, bool danger);

    engine::Ref<engine::RigidBody> _rig;
    engine::Ref<CamMove> _cameraMove;
    engine::Ref<sound::ASMRController> _aSMRController;
    engine::Ref<sound::SoundController> _soundController;
    float zRot = 0;
    float _lightTimer = 0;
    engine::RoutineHandle _resetDrag;
    engine::RoutineHandle _driveInCor;
    bool _driveInTrigger = true;
    engine::Ref<engine::BoxCollider> _driveInCollider;
    bool _forceStatic = false;
    bool _needSmileNote = true;
    engine::Ref<ui::ScreenNote> _screenNote;
    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
};

}  // namespace game::level
