/*
 * Runs the rocket ending as a chain of routines that share the hero, his body, the camera and a
 * few flags. The hero's trigger starts Approach and Turning side by side, and Approach finishes by
 * showing the aim panel with this object as its receiver. The panel answers through AimSet, which
 * launches the hero and starts CameraRide and TopOfFlight. Marks passed on the way call SetReward,
 * and TopOfFlight sends the best value at the end. _finished and _launched let the capture and the
 * launch each happen once.
 */
#include "game/finish/RocketFinish.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/finish/FinishReward.h"
#include "game/finish/ThrowingFinishAim.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"

namespace game::finish {

namespace {

// The glide, turn and tilt factors are shares of what is left, applied once per fixed step, so
// movement starts fast and slows down. Such easing never quite arrives, which is why a reach
// distance and a smallest angle end it.
constexpr float kReachDistance = 1;
constexpr float kFirstGlide = 0.09f;
constexpr float kSecondGlide = 0.1f;
constexpr float kTurnFactor = 0.1f;
constexpr float kTiltFactor = 0.02f;
constexpr float kSameAngle = 0.05f;  // degrees
constexpr int kRideSteps = 200;
constexpr float kRideRate = 0.005f;

void Play(const engine::Ref<engine::ParticleSystem>& particles) {
    if (auto* p = particles.Get()) p->Play();
}

}  // namespace

void RocketFinish::Start() {
    if (engine::SceneObject* hero = engine::Find("Hero")) {
        _hero = hero->GetComponent<level::Control>();
        _heroRigid = hero->GetComponent<engine::RigidBody>();
    }
    if (engine::SceneObject* camera = engine::Find("CameraHolder")) _cam = camera->GetComponent<level::CamMove>();
}

void RocketFinish::OnTriggerEnter(engine::Collider& other) {
    if (_finished || !other.Object().CompareTag("Player")) return;
    auto* hero = other.Object().GetComponent<level::Control>();
    // Only the hero found in Start counts. If none was found, _hero is empty and the trigger does
    // nothing.
    if (hero == nullptr || hero != _hero.Get()) return;
    _finished = true;
    TakeOverHero(*hero);
    Play(_startFire);
    StartRoutine(Approach());
    StartRoutine(Turning());
}

engine::Routine RocketFinish::Approach() {
    // Moves the hero one step and returns true, or returns false once he is within reach or the
    // hero or point is missing, which ends the calling loop. From 10 units away at factor 0.09,
    // 9.1 units are left after one step, and he is within 1 unit after 25.
    auto glide = [this](const engine::Ref<engine::Transform>& point, float factor) -> bool {
        engine::SceneObject* hero = _hero ? &_hero->Object() : nullptr;
        if (hero == nullptr || !point) return false;
        if (engine::Distance(hero->Position(), point->Position()) <= kReachDistance) return false;
        if (auto* body = _heroRigid.Get()) body->SetKinematic(true);
        hero->SetPosition(engine::Lerp(hero->Position(), point->Position(), factor));
        return true;
    };
    while (glide(_heroStartPoint, kFirstGlide)) co_await engine::NextFixedStep();
    co_await engine::NextFixedStep();
    while (glide(_heroStartPoint2, kSecondGlide)) co_await engine::NextFixedStep();
    // Needed when neither glide moved him: a hero who starts within reach of both points has not
    // been made kinematic yet.
    if (auto* body = _heroRigid.Get()) body->SetKinematic(true);
    if (auto* aim = FindAimPanel()) {
        _throwingFinishAim = aim;
        // The panel learns whom to report to before it is shown.
        aim->SetThrowingFinish(*this);
        aim->ActivePanel();
    }
}

// Turns the hero towards the first start point independently of Approach, which does not wait for
// it. The goal is read again each step, so a moving point is followed. The last 0.05 degrees are
// snapped; from 90 degrees off that takes about 72 steps.
engine::Routine RocketFinish::Turning() {
    while (_hero && _heroStartPoint) {
        engine::SceneObject& hero = _hero->Object();
        const engine::Quat goal = _heroStartPoint->Rotation();
        if (engine::Angle(hero.Rotation(), goal) <= kSameAngle) {
            hero.SetRotation(goal);
            co_return;
        }
        hero.SetRotation(engine::Slerp(hero.Rotation(), goal, kTurnFactor));
        co_await engine::NextFixedStep();
    }
}

void RocketFinish::AimSet(float kf) {
    if (_launched || !_hero) return;
    _launched = true;
    if (auto* little = _littleExplosion.Get()) {
        little->Object().SetParent(&_hero->Object());
        little->Object().SetLocalPosition({});
    }
    Play(_bigExplosion);
    Play(_littleExplosion);
    // Approach left the body kinematic; physics has to drive it again before the impulse below.
    if (auto* body = _heroRigid.Get()) body->SetKinematic(false);
    StartRoutine(CameraRide());
    StartRoutine(TopOfFlight());
    if (auto* body = _heroRigid.Get()) {
        // Weak taps are raised to MinPower: with the default impulse a kf of 0.1 gives 40, just as
        // 0.4 does, while 1 gives 100.
        body->AddForce(engine::Vec3::Up() * (_launchImpulse * std::max(kf, MinPower)), engine::ForceMode::Impulse);
    }
    ShakeCamera();
}

engine::Routine RocketFinish::CameraRide() {
    StartRoutine(CameraTilt());
    co_await engine::Seconds(0.2);
    auto* cam = _cam.Get();
    if (cam == nullptr || !_hero) co_return;
    cam->_lookAtHero = true;
    // The camera's own behaviour is switched off before it is parented to the hero, so the two do
    // not both steer it.
    cam->SetEnabled(false);
    cam->Object().SetParent(&_hero->Object());
    if (auto* rocket = _rocket.Get()) rocket->SetActive(false);
    for (int i = 0; i < kRideSteps; ++i) {
        // Stops at the top because TopOfFlight unparents the camera there; a local position would
        // then be measured from the world and pull the camera away.
        if (!_cam || _reusltFinded) co_return;
        engine::Transform& rig = _cam->Object();
        // The factor grows with i, from 0 on the first step through 0.5 at step 100 to 0.995 on
        // the last, so the camera leaves gently and then closes in firmly.
        rig.SetLocalPosition(engine::Lerp(rig.LocalPosition(), _finishCameraPosition, std::min(static_cast<float>(i) * kRideRate, 1.0f)));
        co_await engine::NextFixedStep();
    }
}

engine::Routine RocketFinish::CameraTilt() {
    const engine::Quat tilt = engine::Quat::Euler(35, 0, 0);
    while (_cam) {
        engine::Transform& rig = _cam->Object();
        if (engine::Angle(rig.LocalRotation(), tilt) <= kSameAngle) {
            rig.SetLocalRotation(tilt);
            co_return;
        }
        rig.SetLocalRotation(engine::Slerp(rig.LocalRotation(), tilt, kTiltFactor));
        co_await engine::NextFixedStep();
    }
}

engine::Routine RocketFinish::TopOfFlight() {
    // Lets a physics step apply the launch impulse before the velocity is first tested.
    co_await engine::NextFixedStep();
    float rising = 0;
    // A speed of zero still counts as rising, so a hero held in place leaves by the time limit. If
    // his body is gone the loop ends at once and the level still finishes.
    while (_heroRigid && _heroRigid->Velocity().y >= 0 && rising < MaxRiseSeconds) {
        co_await engine::NextFixedStep();
        rising += engine::Time::FixedDeltaTime();
    }
    // Set before the camera is unparented, since CameraRide checks it before each move.
    _reusltFinded = true;
    if (auto* little = _littleExplosion.Get()) little->Stop();
    if (auto* cam = _cam.Get()) cam->Object().SetParent(nullptr);
    co_await engine::Seconds(1);
    if (auto* parachute = _parachute.Get(); parachute != nullptr && _hero) {
        parachute->SetParent(&_hero->Object());
        parachute->SetLocalPosition({});
        parachute->SetActive(true);
    }
    if (auto* body = _heroRigid.Get()) body->SetDrag(ParachuteDrag);
    co_await engine::Seconds(0.3);
    // The reward is read only now, so marks touched in the 1.3 seconds after the top still count.
    SendFinalState(_reward);
}

void RocketFinish::SetReward(int reward) { _reward = std::max(_reward, reward); }

}  // namespace game::finish
