/*
 * Drives the blade's physics: spinning, braking in cuts, sticking into ground and breaking on
 * obstacles. SetSpinForce launches it and sets _driveInTrigger, and a ground trigger then uses
 * that flag up in DriveIn, which freezes the body. Collisions go through Break to BreakAt, which
 * splits off the foot part and may set the flag again. Two restartable routines handle the timing:
 * one switches the drive-in collider, the other ends the braking after a cut. Object() is the foot
 * of the blade, with end, mid and localTouch placed in its local space.
 */
#include "game/hero/Stick.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "game/hero/BladeBuilder.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"
#include "game/hero/IPickUp.h"
#include "game/sound/ASMRController.h"
#include "game/sound/SoundController.h"
#include "game/ui/ScreenNote.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/screens/missions/IMissionsContainer.h"

namespace game::level {

namespace {

constexpr float kDefaultSlicingAngularDrag = 22.0f;
constexpr float kDangerBreakTorque = -10000000.0f;
constexpr float kDangerBreakPush = 140000.0f;
constexpr float kBreakMarkerLift = 2.0f;
constexpr float kMinPieceLength = 1.0f;
// A new piece waits here, away from the blade, until it has been sized.
constexpr engine::Vec3 kPieceParking{100, 100, 100};

template <typename T>
T* ComponentOf(std::string_view objectName) {
    engine::SceneObject* object = engine::Find(objectName);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

bool IsGroundTag(const engine::SceneObject& object) {
    return object.CompareTag("Ground") || object.CompareTag("FinishGround");
}

}  // namespace

void Stick::Awake() { Instance = Self<Stick>(); }

// References are looked up on each enable. A missing object leaves its reference empty, and the
// users below skip that effect.
void Stick::OnEnable() {
    _driveInCollider = GetComponent<engine::BoxCollider>();
    _rig = GetComponent<engine::RigidBody>();
    _cameraMove = ComponentOf<CamMove>("CameraHolder");
    _aSMRController = ComponentOf<sound::ASMRController>("ASMRController");
    _soundController = ComponentOf<sound::SoundController>("SoundController");
}

// Creating the configuration may throw; the catch keeps the blade working with _lunavexConfig
// unset.
void Stick::Start() {
    try {
        _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Cat("Stick: no configuration, cuts brake with the default drag: ", e.what()));
    }
}

// Dereferences without a check, so call it only after OnEnable has found a body.
engine::RigidBody& Stick::Rigidbody() const { return *_rig; }

bool Stick::DriveInArming() const {
    const engine::World* world = engine::World::Current();
    // The handle stays set after the routine ends by itself, so the scheduler must be asked
    // whether it still runs.
    return world != nullptr && _driveInCor && const_cast<engine::World*>(world)->Routines().IsRunning(_driveInCor);
}

void Stick::FixedUpdate() {
    // Shifts the angle below zero to match the thresholds: an Euler z of 300 becomes -60.
    zRot = Object().EulerAngles().z - 360.0f;
    _lightTimer -= engine::Time::FixedDeltaTime();

    // The drive-in collider sits at the blade's far end, wherever growth or a break put it.
    if (auto* collider = _driveInCollider.Get(); collider != nullptr && end) {
        const engine::Vec3 farEnd = end->LocalPosition();
        // The centre is written only when it differs, so an unchanged blade does not touch its
        // collider each step.
        if (collider->Center() != farEnd) collider->SetCenter(farEnd);
    }

    if (zRot > LowerAngleThreshold && zRot < UpperAngleThreshold) {
        // Once the far end is level with the foot or lower, the joint is dropped and the blade can
        // fall freely.
        if (end && end->Position().y <= Object().Position().y) DisactiveAnchor();
        // Each step spent in this range restarts the arming, so its waits count from the last such
        // step.
        if (zRot < DriveInAngle) StartDriveInArming();
    }
}

void Stick::ChangeRigidbodyKinematic(bool active) {
    // _forceStatic wins: asking for false still leaves a forced blade kinematic.
    if (auto* rig = _rig.Get()) rig->SetKinematic(_forceStatic || active);
}

void Stick::DisactiveAnchor() {
    // Destroyed at once, so that forces added later in the same call no longer work against the
    // joint. Without a joint this does nothing.
    if (auto* joint = GetComponent<engine::ConfigurableJoint>()) engine::DestroyImmediate(*joint);
}

void Stick::StopDriveInCoroutine() {
    // Stopping during the first wait leaves the collider disabled until another arming runs
    // through that wait.
    if (_driveInCor) StopRoutine(_driveInCor);
    _driveInCor = {};
}

void Stick::SetCanDriveIn() { StartDriveInArming(); }

void Stick::StartDriveInArming() {
    // One arming at a time; starting again restarts its timing from now.
    StopDriveInCoroutine();
    _driveInCor = StartRoutine(SetCanDriveInRoutine());
}

// The collider is off for DriveInColliderOffTime only, but DriveInArming reports true through both
// waits.
engine::Routine Stick::SetCanDriveInRoutine() {
    if (auto* collider = _driveInCollider.Get()) collider->SetEnabled(false);
    CanDriveIn = true;
    co_await engine::Seconds(DriveInColliderOffTime);
    if (auto* collider = _driveInCollider.Get()) collider->SetEnabled(true);
    co_await engine::Seconds(DriveInRearmTime);
    CanDriveIn = true;
}

// Restarts the countdown, so a series of cuts keeps its brake until CuttingDragResetTime after the
// last one.
void Stick::ResetDrag() {
    if (_resetDrag) StopRoutine(_resetDrag);
    _resetDrag = StartRoutine(ResetDragRoutine());
}

engine::Routine Stick::ResetDragRoutine() {
    co_await engine::Seconds(CuttingDragResetTime);
    if (auto* rig = _rig.Get()) rig->SetAngularDrag(RestingAngularDrag);
    if (auto* feedback = _aSMRController.Get()) feedback->StopContinuousHaptic();
}

void Stick::SetDrag(float /*dragKf*/) {
    // A blade that is not out has nothing to brake, and an inactive object runs no routine.
    if (!Object().ActiveInHierarchy()) return;
    // A pending reset must go first, or it would overwrite the angular drag chosen below while
    // this cut is still going on.
    if (_resetDrag) StopRoutine(_resetDrag);
    _resetDrag = {};
    auto* camera = _cameraMove.Get();
    auto* feedback = _aSMRController.Get();
    if (CanDriveIn) {
        // A blade ready to drive in turns without brake, and no reset is scheduled.
        if (auto* rig = _rig.Get()) rig->SetAngularDrag(0);
        if (camera) camera->ChangeCameraSizewholeCutting(1, true);
        if (feedback) {
            // The cancelled reset would have ended the continuous haptic, so it is stopped here
            // before the single one plays.
            feedback->StopContinuousHaptic();
            feedback->PlayHaptic();
        }
    } else {
        // The configured drag is used if Start obtained a configuration, otherwise 22.
        const float drag = _lunavexConfig ? _lunavexConfig->SlicingAngularDrag() : kDefaultSlicingAngularDrag;
        if (auto* rig = _rig.Get()) rig->SetAngularDrag(drag);
        ResetDrag();
        if (camera) camera->ChangeCameraSizewholeCutting(0.2f, false);
        if (feedback) feedback->PlayContinuousHaptic();
    }
    if (camera) camera->ChangeCameraSizewholeCutting(0.2f, false);
    if (feedback) feedback->PlayCutSound();
}

void Stick::SetSpinForce(float force) {
    auto* rig = _rig.Get();
    // A body with linear drag does not take a spin; the call then changes nothing, and the joint
    // stays.
    if (rig == nullptr || rig->Drag() != 0) return;
    DisactiveAnchor();
    // A drive-in after a plain spin shows no note; only a break sets this flag.
    _needSmileNote = false;
    // Old velocity is cleared so that the push does not add to whatever motion was left.
    rig->SetVelocity({});
    rig->AddTorque(Object().Forward() * (spinTorquePerForce * force));
    rig->AddForce(engine::Vec3::Up() * (spinPushPerForce * force));
    // Equal pushes up and right send the blade off at 45 degrees, both scaled by the same force.
    rig->AddForce(engine::Vec3::Right() * (spinPushPerForce * force));
    // Allows one drive-in for this spin; DriveIn clears it.
    _driveInTrigger = true;
    StartDriveInArming();
}

// The order matters: pick-ups are taken first, then a ready blade sticks into ground, and
// otherwise "Ground" makes the body dynamic again. "FinishGround" has no effect on a blade that is
// not ready.
void Stick::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.Object();
    if (object.CompareTag("Diamond") || object.CompareTag("DiamondTypeFinish")) {
        if (auto* diamond = object.GetComponent<IPickUp>()) diamond->PickUp();
    } else if (CanDriveIn && IsGroundTag(object)) {
        DriveIn();
    } else if (object.CompareTag("Ground") && !_forceStatic) {
        ChangeRigidbodyKinematic(false);
    }
    // Checked apart from the chain above, so a ready blade touching danger also loses its joint.
    if (CanDriveIn && object.CompareTag("Danger")) DisactiveAnchor();
}

void Stick::DriveIn() {
    // Several ground triggers can arrive for one landing; the flag lets only the first play
    // effects and count for the mission.
    if (!_driveInTrigger) return;
    _driveInTrigger = false;
    if (auto* sound = _soundController.Get()) sound->PlayDriveInSound();
    ChangeRigidbodyKinematic(true);
    if (auto* particle = _DriveInParticle.Get()) {
        particle->Object().SetPosition(Object().Position());
        particle->Play();
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        if (auto* animator = camera->Object().GetComponent<engine::Animator>()) animator->SetTrigger("Drag");
    }
    // A blade planted while the hero stands on the ground still freezes and plays its effects, but
    // earns no note or mission progress.
    if (HeroOnTheGround()) return;
    SetSmile();
    // Reported for each drive-in that gets here, even when SetSmile shows no note.
    packages::screens::missions::ReportMissionProgress(packages::screens::missions::MissionType::BladeDrivenIn, 1);
}

bool Stick::HeroOnTheGround() const {
    const Control* hero = Control::Instance.Get();
    // Without a hero the answer is false, so the drive-in counts.
    if (hero == nullptr) return false;
    const engine::Vec3 position = hero->GetTransform().Position();
    engine::RaycastHit hit;
    return engine::Physics::Raycast({position.x, position.y, position.z - 5}, engine::Vec3::Down(), hit) &&
           hit.distance <= HeroOnGroundDistance;
}

void Stick::SetSmile() {
    if (!_needSmileNote) return;
    // Looked up at first use and again whenever the reference is empty, so the panel may appear
    // later than the blade.
    if (!_screenNote) _screenNote = ComponentOf<ui::ScreenNote>("Panel_Notes");
    if (auto* note = _screenNote.Get()) note->SetStabbedNote();
}

void Stick::OnCollisionEnter(const engine::Collision& collision) { Break(collision); }

// Stay is handled as well as enter, so a contact that comes to lie along the blade while it turns
// can still break it.
void Stick::OnCollisionStay(const engine::Collision& collision) { Break(collision); }

void Stick::Break(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.object.Get();
    if (other == nullptr || !(other->CompareTag("Danger") || other->CompareTag("PowerObstacle"))) return;
    // The contact list belongs to the physics world and breaking moves colliders: keep what we need.
    struct Touch {
        engine::Vec3 point;
        bool danger = false;
    };
    // Kept between calls to reuse its memory; it is cleared before each use.
    thread_local std::vector<Touch> touches;
    touches.clear();
    for (const engine::ContactPoint& contact : collision.contacts) {
        const engine::Collider* touched = contact.otherCollider;
        touches.push_back({contact.point, touched != nullptr && touched->Object().CompareTag("Danger")});
    }
    const bool danger = other->CompareTag("Danger");
    for (const Touch& touch : touches) {
        if (!end) return;
        // Read again for each touch because BreakAt moves the foot. For an unparented, unscaled
        // blade along x from 0 to 10, danger contacts at 4 and 5 break it once: the foot moves to
        // 6, so 5 is no longer on the blade.
        const float rootX = Object().LocalPosition().x;
        const float endX = end->Position().x;
        // A blade pointing right breaks only where the touched collider itself is "Danger"; one
        // pointing left breaks at any contact between its ends.
        const bool dangerAlong = touch.danger && touch.point.x > rootX && touch.point.x < endX;
        const bool backwardAlong = touch.point.x < rootX && touch.point.x > endX;
        if (dangerAlong || backwardAlong) BreakAt(touch.point, danger);
    }
}

void Stick::BreakAt(engine::Vec3 point, bool danger) {
    if (!mid || !end || !localTouch) return;
    engine::SceneObject& root = Object();
    DisactiveAnchor();

    // The part between the foot and the contact falls away as a piece of shaft.
    engine::SceneObject& piece = engine::Instantiate(*mid);
    piece.SetPositionAndRotation(kPieceParking, engine::Quat::Identity());
    auto* pieceCollider = piece.GetComponent<engine::CapsuleCollider>();
    // Disabled while the piece is moved and sized, so that it cannot push against the blade it
    // overlaps.
    if (pieceCollider) pieceCollider->SetEnabled(false);
    // Parented to the foot for now, so that its position and rotation can be set along the blade's
    // own axis.
    piece.SetParent(&root);

    localTouch->SetPosition(point);
    // Dropping local x and z puts the contact on the blade's axis, and the lift moves the cut 2
    // further towards the end.
    localTouch->SetLocalPosition({0, localTouch->LocalPosition().y + kBreakMarkerLift, 0});
    // Both lengths are taken before the foot moves. With an unscaled blade of length 10 and a
    // contact at 4, the marker is at 6: the piece is 6 long, centred at 3, and 4 remains.
    const float remaining = engine::Distance(localTouch->LocalPosition(), end->LocalPosition());
    const float pieceLength = engine::Distance(localTouch->Position(), root.Position());

    const engine::Vec3 pieceScale = piece.LocalScale();
    piece.SetLocalPosition({0, pieceLength * 0.5f, 0});
    // The scale never goes below 1, so a very short piece still has a body.
    piece.SetLocalScale({pieceScale.x, std::max(pieceLength, kMinPieceLength), pieceScale.z});
    piece.SetLocalRotation(engine::Quat::Identity());
    piece.SetParent(nullptr);
    piece.SetLayer(Control::GarbageLayer);
    if (pieceCollider) pieceCollider->SetEnabled(true);
    // Added after sizing and detaching, so physics takes over the piece in its final shape.
    piece.AddComponent<engine::RigidBody>();
    piece.SetTag("GarbageBlade");
    if (auto* control = piece.GetComponent<Control>()) engine::Destroy(*control);

    if (auto* builder = _bladeBuilder.Get()) {
        engine::SceneObject& visible = engine::Instantiate(builder->Object());
        visible.SetPositionAndRotation(builder->Object().Position(), builder->Object().Rotation());
        visible.SetLocalScale(root.LocalScale());
        if (auto* visibleBuilder = visible.GetComponent<BladeBuilder>()) {
            visibleBuilder->ClearAll();
            // This compares with the old shaft, so it must come before mid is shortened below.
            if (std::fabs(piece.LocalScale().y - mid->LocalScale().y) > 1.0f) {
                visibleBuilder->_bladeTransform = piece;
                visibleBuilder->UpdateBladeSize(true, false);
            }
        }
        // The visible copy becomes a child of the piece and falls with it.
        visible.SetParent(&piece);
    }

    // What lies beyond the contact stays the blade.
    root.SetPosition(localTouch->Position());
    end->SetLocalPosition({0, remaining, 0});
    mid->SetLocalPosition({0, remaining * 0.5f, 0});
    const engine::Vec3 midScale = mid->LocalScale();
    mid->SetLocalScale({midScale.x, remaining, midScale.z});
    // The blade's own look is rebuilt only after mid and end have their new places.
    if (auto* builder = _bladeBuilder.Get()) {
        builder->ClearAll();
        builder->UpdateBladeSize(true, false);
    }
    if (auto* sound = _soundController.Get()) sound->BreakSound();

    // Only a blade still pointing right gets another chance to drive in; one broken while pointing
    // left keeps its flags and motion.
    if (end->Position().x > root.Position().x) {
        _needSmileNote = true;
        _driveInTrigger = true;
        if (auto* rig = _rig.Get()) {
            rig->SetKinematic(true);
            // Set on the body directly, not through ChangeRigidbodyKinematic, so it ends dynamic
            // even with _forceStatic.
            rig->SetKinematic(false);
            rig->SetAngularDrag(0);
            // The extra turn and push depend on the tag of the object hit: "Danger" gives them,
            // "PowerObstacle" does not.
            if (danger) {
                rig->AddTorque(engine::Vec3::Forward() * kDangerBreakTorque);
                rig->AddForce(engine::Vec3::Right() * kDangerBreakPush);
            }
        }
        StartDriveInArming();
    }
    // The hero gets the piece last, when it is already detached, tagged and carrying its visible
    // copy.
    if (auto* hero = Control::Instance.Get()) hero->DestroyStickBlade(piece);
}

}  // namespace game::level
