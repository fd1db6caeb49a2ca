/*
 * Holding the touch lengthens a blade by one step per physics step, with the hero parented to its
 * growing end; releasing hinges the blade at its foot, pushes it with torque and waits for the
 * hero to come to rest. FreeIt then detaches the hero, leaves a shrinking copy of a long enough
 * blade and parks the real one far below. _startTap, _canGrow and _isGrowing tell where this cycle
 * stands, and two stored routine handles let a new release or a continue cancel the previous fall.
 * Triggers can lead to Fail, and ReturnGame resets the cycle before it moves the hero.
 */
#include "game/hero/Control.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "game/hero/BladeBuilder.h"
#include "game/hero/BladeGrowth.h"
#include "game/hero/CamMove.h"
#include "game/hero/CollisionLayers.h"
#include "game/hero/HeroKnockback.h"
#include "game/hero/HeroRays.h"
#include "game/hero/IFinishHeight.h"
#include "game/hero/ILevelStates.h"
#include "game/hero/IPickUp.h"
#include "game/hero/ReturnParticle.h"
#include "game/hero/ReturningPlayerToGame.h"
#include "game/hero/Stick.h"
#include "game/hero/TorqueSchedule.h"
#include "game/sound/SoundController.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"

namespace game::level {

namespace {

constexpr engine::Vec3 kGravity{0, -80, 0};

}  // namespace

void Control::Awake() { Instance = Self<Control>(); }

void Control::Start() {
    engine::Physics::SetGravity(kGravity);
    // A thrown error is only logged; the field's default rate of 1 stays and the start goes on.
    try {
        _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
        _bladeSpeedRate = _lunavexConfig->BladeGrowthRate();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Cat("Control: no configuration, the blade grows at ", _bladeSpeedRate, ": ", e.what()));
    }
    _returningPlayerToGame = GetComponent<ReturningPlayerToGame>();
    _ceilingY = maxLong;
    _soundController = sound::SoundController::Instance;
    _camController = CamMove::Instance;
    _stickController = Stick::Instance;
    _heroRigidbody = GetComponent<engine::RigidBody>();
    if (engine::SceneObject* manager = engine::Find("GameManager")) _gameManager = manager->GetInterface<ILevelStates>();
    if (StickParent) _stickRigidbody = StickParent->GetComponent<engine::RigidBody>();

    engine::Physics::IgnoreLayerCollision(layers::Blade, layers::Garbage);
    engine::Physics::IgnoreLayerCollision(layers::Hero, layers::Blade);
    engine::Physics::IgnoreLayerCollision(layers::Hero, layers::Garbage);
    engine::Physics::IgnoreLayerCollision(layers::CutPiece, layers::CutPiece);

    // Primes the rig: a one-step blade is built and dropped at once, and frees the hero shortly after.
    // The floor is looked for first, so that blade stands on it rather than inside the start block.
    FindFloor();
    Tap();
    TapEnd();
}

void Control::FixedUpdate() {
    // A floor is needed only to begin. Once growing, the blade goes on even if _floored turns
    // false, since FindFloor does not set it again during a growth.
    if (_pressedToGrow && CanTapToGrow && (_isGrowing || _floored)) Tap();
}

void Control::Update() {
    const bool ready = _floored && CanTapToGrow && !(_stickController && _stickController->CanDriveIn);
    if (engine::SceneObject* particle = ParticleCube2.Get()) {
        if (ready) particle->SetPosition(Object().Position());
        // Switched only when the state differs, so an active marker is not activated again on
        // every frame.
        if (particle->ActiveSelf() != ready) particle->SetActive(ready);
    }
    FindFloor();
    const float dt = engine::Time::DeltaTime();
    // The timers run in opposite directions: the ground sound waits for its timer to fall below 0,
    // while an air spin is allowed only until its timer climbs to 0.
    _groundSoundTimer -= dt;
    _spinForceTimer += dt;
}

void Control::Tap() {
    if (_startTap && !_isGrowing) ConditionsForGrowth();
    // The cap is strict: with a rate of 1 and a maximum of 60, the step from 58 to 59 is taken and
    // the one to 60 is not.
    if (_canGrow && BladeGrowth::CanGrowStep(CurrentLong, _bladeSpeedRate, maxLong) && !CeilingClose()) Growth();
    // Comes after Growth because the builder reads the shaft's new scale.
    _bladeBuilder->UpdateBladeSize(false, false);
}

// Puts the parked blade under the hero and seats the hero on it at zero length. The foot is worked
// out from the hero's world position, so that is read before the hero is given a new parent.
void Control::ConditionsForGrowth() {
    engine::Transform& hero = Object();
    // A hero carried by a moving platform stands on no fixed spot: a continue there would be in mid-air.
    if (auto* memory = _returningPlayerToGame.Get(); memory != nullptr && hero.Parent() == nullptr) {
        memory->SetLastPosition(hero);
    }

    const engine::Vec3 heroPosition = hero.Position();
    const engine::Vec3 foot{heroPosition.x, BladeGrowth::FootY(heroPosition.y, _floorY, FloorContactYDistance),
                            heroPosition.z};
    StickParent->SetPosition(foot);
    Anchor->SetPosition(foot);

    // Physics must let go of the hero before it is parented, or gravity would pull it off the
    // blade that carries it.
    _heroRigidbody->SetKinematic(true);
    hero.SetRotation(engine::Quat::Identity());
    hero.SetParent(_growingStick.Get());
    hero.SetLocalPosition({});

    _stickController->ChangeRigidbodyKinematic(true);
    _growingStick->SetLocalPosition({});
    StickParent->SetLocalRotation(engine::Quat::Identity());

    BladeGrowth::ResetShaft(*MidleStick, _stickController->end.Get(),
                            _growingStick->LocalPosition().y - StickParent->Position().y);

    // Stays false until CheckFinish or a continue sets it, so a second press during the fall
    // cannot place the blade anew.
    _startTap = false;
    _canGrow = true;
}

void Control::Growth() {
    _isGrowing = true;
    _stickController->CanDriveIn = false;
    _stickController->ChangeRigidbodyKinematic(true);
    CurrentLong += _bladeSpeedRate;
    // The hero is a child of this object and rises with it. Unlike CurrentLong, this height is
    // kept after the release, and the torque and the rest test read it.
    _growingStick->SetLocalPosition({0, _growingStick->LocalPosition().y + _bladeSpeedRate, 0});
    FitShaft(_growingStick->LocalPosition().y);
}

void Control::FitShaft(float length) { BladeGrowth::FitShaft(*MidleStick, _stickController->end.Get(), length); }

std::uint32_t Control::SurroundingsMask() const {
    // The blade's own parts are neither ceiling nor floor to the hero riding it; its far end moves with
    // the blade's physics step, so it cannot be told apart from a real ceiling by where it is.
    std::uint32_t mask = engine::LayerMask::kDefaultRaycastLayers;
    // Whole layers are left out, not single objects: a part on layer 1 clears bit 1, and the rays
    // then miss everything else on that layer too.
    for (const engine::SceneObject* part : {StickParent.Get(), MidleStick.Get()}) {
        if (part != nullptr) mask &= ~(1u << part->Layer());
    }
    return mask;
}

bool Control::CeilingClose() const { return HeroRays::CeilingClose(Object().Position(), SurroundingsMask()); }

// Only notes the press; the growth itself begins in the next FixedUpdate. A press in the air spins
// the blade instead, if it comes within 0.3 seconds of the release.
void Control::TouchScreen() {
    _pressedToGrow = true;
    if (!_isGrowing && !_floored && !_finished && _spinForceTimer < 0) {
        _stickController->SetSpinForce(SpinForce);
        // A positive value rules out a second spin: the timer only counts up until the next
        // release sets it to -0.3.
        _spinForceTimer = 1;
    }
}

void Control::TouchScreenUp() {
    _pressedToGrow = false;
    if (_isGrowing && CanTapToGrow) TapEnd();
}

void Control::TapEnd() {
    // At the finish the blade is not dropped: growth stops, the finish object is told, and
    // _isGrowing stays true.
    if (_finishGrowing) {
        _canGrow = false;
        if (auto* finish = engine::FindObjectOfType<IFinishHeight>()) finish->FinalHeighDone();
        return;
    }
    _stickController->StopDriveInCoroutine();
    _canGrow = false;
    _ceilingY = maxLong;
    // The hinge is made while the blade is still kinematic; released first, the blade would be
    // free to slide off its foot.
    SetAnchor();
    _isGrowing = false;
    _stickController->ChangeRigidbodyKinematic(false);
    // A push left over from the previous release would add its torque to the new one.
    StopRoutine(_forceRoutine);
    _forceRoutine = StartRoutine(SetForce());
    CurrentLong = 0;
    StopRoutine(_checkFinishRoutine);
    _checkFinishRoutine = StartRoutine(CheckFinish());
    _spinForceTimer = -SpinTapTime;
}

// Pins the blade's foot to the anchor body. All three linear motions are locked and no angular
// limit is set here, so the blade can turn about its foot but not leave it.
void Control::SetAnchor() {
    Anchor->SetPosition(StickParent->Position());
    // Removed at once, so the blade is not held by an old and a new joint together.
    if (auto* old = StickParent->GetComponent<engine::ConfigurableJoint>()) engine::DestroyImmediate(*old);
    auto& joint = StickParent->AddComponent<engine::ConfigurableJoint>();
    joint.SetAnchor({});
    joint.SetAxis({0, 0, 1});
    joint.SetConnectedBody(Anchor->GetComponent<engine::RigidBody>());
    joint.SetXMotion(engine::JointMotion::Locked);
    joint.SetYMotion(engine::JointMotion::Locked);
    joint.SetZMotion(engine::JointMotion::Locked);
}

engine::Routine Control::SetForce() {
    for (int i = 0;; ++i) {
        const std::optional<double> magnitude = TorqueSchedule::AtStep(i, _growingStick->LocalPosition().y, maxLong);
        if (!magnitude) co_return;
        // Torque about negative z tips the top of an upright blade towards positive x.
        if (auto* body = _stickRigidbody.Get()) body->AddTorque(engine::Vec3{0, 0, -1} * static_cast<float>(*magnitude));
        co_await engine::NextFixedStep();
    }
}

engine::Routine Control::CheckFinish() {
    // A blade just released hardly moves at first, and without this wait the rest test could take
    // that for the end of the fall.
    co_await engine::Seconds(EndOfFallDelay);
    while (!StaticCheck()) co_await engine::NextFixedStep();
    // A hero taken over during the fall (held by rotor blades with its control off) was freed by the
    // taker, who lets it go again later.
    if (Enabled()) FreeIt();
    // Set even when the control is disabled, so the next press can start a blade once the hero is
    // let go.
    _startTap = true;
}

bool Control::StaticCheck() {
    const engine::Vec3 hero = Object().Position();
    // Rest means less than 0.004 of movement since the last call, which is why CheckFinish asks
    // once per physics step. A blade no higher than 4 counts as resting straight away, so the
    // one-step blade from Start is released after the first delay.
    const bool resting = engine::Distance(lastHeroPos, hero) < RestDistance || _growingStick->LocalPosition().y <= 4.0f;
    lastHeroPos = hero;
    return resting;
}

void Control::FreeIt() {
    // Must come before the blade is parked, or the hero would be carried down to -1000 with it.
    Object().SetParent(nullptr);
    // The hero rode tilted with the blade; its rotation is frozen, so it would lie so for good.
    Object().SetRotation(engine::Quat::Identity());
    _heroRigidbody->SetKinematic(false);
    // The copy needs the blade's pieces and its place, so it is made before the parking and before
    // ClearAll.
    CreateGarbage(_bladeBuilder->Object());
    _stickController->ChangeRigidbodyKinematic(true);
    StickParent->SetPosition({10, ParkedBladeY, 10});
    _growingStick->SetLocalPosition({});
    StickParent->SetRotation(engine::Quat::Identity());
    if (engine::SceneObject* particle = ParticleCube2.Get()) particle->SetPosition(Object().Position());
    // A freed hero stands ready: an arming still running would set the drive-in again and hide the marker.
    _stickController->StopDriveInCoroutine();
    _stickController->CanDriveIn = false;
    _bladeBuilder->ClearAll();
}

void Control::CreateGarbage(engine::SceneObject& blade) {
    // The distance runs from the blade object to the hero riding it; at 4 or less no copy is left.
    if (engine::Distance(blade.Position(), Object().Position()) <= MinGarbageLength) return;
    engine::SceneObject& copy = engine::Instantiate(blade);
    copy.SetPositionAndRotation(blade.Position(), blade.Rotation());
    copy.SetLayer(GarbageLayer);
    copy.SetTag("GarbageBlade");
    // The copy has no parent, so it takes over the scale that the blade parent gave the real one.
    copy.SetLocalScale(StickParent->LocalScale());
    StartRoutine(ShrinkAway(copy));
}

void Control::DestroyStickBlade(engine::SceneObject& blade) { StartRoutine(ShrinkAway(blade)); }

engine::Routine Control::ShrinkAway(engine::Ref<engine::SceneObject> blade) {
    if (!blade) co_return;
    // One hundredth of the starting scale: a scale of 2 loses 0.02 a hundred times and reaches
    // zero after at least one second.
    const engine::Vec3 step = blade->LocalScale() * GarbageShrinkStep;
    for (int i = 0; i < GarbageShrinkSteps; ++i) {
        // Other code may destroy the blade during a wait, so the reference is tested before each
        // use.
        if (!blade) co_return;
        blade->SetLocalScale(blade->LocalScale() - step);
        co_await engine::Seconds(GarbageShrinkStep);
    }
    if (blade) engine::Destroy(*blade);
}

// A probe with no floor height leaves _floorY at its last value; _floored is then cleared only if
// blockedFirst is set. When a probe reports both, the floor wins, except during a growth.
void Control::FindFloor() {
    const FloorProbe probe = HeroRays::ProbeFloor(Object().Position(), SurroundingsMask());
    if (probe.blockedFirst) {
        _floored = false;
        _landedSound = false;
    }
    if (!probe.floorY) return;
    if (!_isGrowing) _floored = true;
    _floorY = *probe.floorY;
    if (auto* camera = _camController.Get()) camera->_lookAtHero = false;
}

void Control::OnTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& object = other.Object();
    // The flag allows one sound per landing, and the timer keeps quick repeated contacts at least
    // half a second apart.
    if (object.CompareTag("Ground") && !_landedSound && _groundSoundTimer < 0) {
        if (auto* sound = _soundController.Get()) sound->PlayFallOnPlatformSound();
        _landedSound = true;
        _groundSoundTimer = GroundSoundPause;
    } else if (object.CompareTag("PowerObstacle")) {
        other.SetEnabled(false);  // an obstacle knocks back once
        StartRoutine(Knockback());
    } else if (object.CompareTag("Diamond") || object.CompareTag("DiamondTypeFinish")) {
        if (auto* diamond = object.GetComponent<IPickUp>()) diamond->PickUp();
    }
    if (object.CompareTag("Fail") && !_failed) Fail();
}

engine::Routine Control::Knockback() {
    // Growth is barred at once, though the fail itself comes only after the delay. If the hero has
    // finished or failed by then, Fail does nothing.
    CanTapToGrow = false;
    HeroKnockback::Launch(Object(), *_heroRigidbody);
    co_await engine::Seconds(HeroKnockback::FailDelay);
    Fail();
}

void Control::Fail() {
    // Once per fail, and never after a win.
    if (_failed || _finished) return;
    if (auto* sound = _soundController.Get()) sound->PlayLoseSound();
    _failed = true;
    CanTapToGrow = false;
    // The view stops where the hero failed; ReturnGame switches the camera on again.
    if (auto* camera = _camController.Get()) camera->SetEnabled(false);
    if (auto* manager = _gameManager.Get()) manager->FailState();
}

void Control::ResetGrowthCycle() {
    StopRoutine(_forceRoutine);
    StopRoutine(_checkFinishRoutine);
    _forceRoutine = {};
    _checkFinishRoutine = {};
    _isGrowing = false;
    _canGrow = false;
    _pressedToGrow = false;
    // CheckFinish would normally set this, but it has just been stopped, and without it no new
    // blade could be placed.
    _startTap = true;
    CurrentLong = 0;
}

void Control::ReturnGame(bool undo) {
    // A fail in the middle of a growth or a fall must not leave that cycle half done.
    ResetGrowthCycle();
    // Detaches the hero and clears the old blade first, so the remembered position is given to a
    // hero without a parent.
    FreeIt();
    _heroRigidbody->SetKinematic(false);
    if (auto* sound = _soundController.Get()) sound->PlayReturnInGame();
    _failed = false;
    CanTapToGrow = true;
    if (auto* camera = _camController.Get()) camera->SetEnabled(true);

    if (auto* memory = _returningPlayerToGame.Get()) {
        if (undo) {
            memory->ReturnHeroToPreviousPosition();
        } else {
            memory->ReturnHeroToLastPosition();
        }
    }
    // The hero is held where it was put and does not fall; the FreeIt that ends the next blade's
    // fall hands it back to physics.
    _heroRigidbody->SetKinematic(true);
    _heroRigidbody->SetConstraints(engine::kFreezePositionZ | engine::kFreezeRotationX | engine::kFreezeRotationY);
    if (auto* particle = GetComponentInChildren<ReturnParticle>(true)) particle->ReturnParticlePlay();
}

// Gives the blade a set length at once instead of growing it. It uses the same placing as a tap,
// then clears _canGrow so that a held touch cannot lengthen the result.
void Control::SetStickLong(float long_) {
    ConditionsForGrowth();
    _startTap = false;
    _canGrow = false;
    _stickController->CanDriveIn = false;
    _stickController->ChangeRigidbodyKinematic(true);
    CurrentLong += _bladeSpeedRate;
    _growingStick->SetLocalPosition({0, long_, 0});
    FitShaft(long_);
    _bladeBuilder->ClearAll();
    // The second argument forces a rebuild even when the size equals the last one, which is needed
    // because ClearAll has just removed the pieces.
    _bladeBuilder->UpdateBladeSize(false, true);
    // A waiting CheckFinish would otherwise free the hero and park this blade. Blades still
    // shrinking stop at their current size too.
    StopAllRoutines();
}

// Spins without the checks of TouchScreen, and the positive timer blocks a tapped spin until the
// next release.
void Control::FerrisWheelFinishJump() {
    _stickController->SetSpinForce(SpinForce);
    _spinForceTimer = 1;
}

void Control::LateStick() { StartRoutine(LateStickRoutine()); }

engine::Routine Control::LateStickRoutine() {
    co_await engine::Seconds(0.5);
    // CheckFinish adds its own 0.3 seconds, so the hero is freed 0.8 seconds after the call at the
    // earliest. Keeping the handle lets a release or a continue cancel it.
    _checkFinishRoutine = StartRoutine(CheckFinish());
}

bool Control::IsOnStick() const { return true; }  // every transform has a root

}  // namespace game::level
