/*
 * Contact with a riding hero freezes blade and hero, Loading hangs the blade in the arm and glides
 * the arm to _startPoint, and the aim panel then calls AimSet, which frees the blade and throws
 * it. Release gives the hero back a second later. _loaded and _thrown are set once and not reset
 * here, so one catapult makes one throw.
 */
#include "game/finish/ThrowingFinish.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/animation/Animator.h"
#include "game/finish/ThrowingFinishAim.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"

namespace game::finish {

namespace {

constexpr float kArmReach = 0.1f;
constexpr float kArmGlide = 0.1f;
constexpr float kCameraSpeed = 0.05f;

engine::SceneObject* FirstChild(engine::SceneObject* object) {
    return object != nullptr && object->ChildCount() > 0 ? &object->Child(0) : nullptr;
}

}  // namespace

void ThrowingFinish::Awake() {
    if (engine::SceneObject* camera = engine::Find("CameraHolder")) _cam = camera->GetComponent<level::CamMove>();
    if (engine::SceneObject* stick = engine::Find("Stick")) {
        _stick = stick->GetComponent<level::Stick>();
        _stickRigidbody = stick->GetComponent<engine::RigidBody>();
    }
}

void ThrowingFinish::Start() { StartRoutine(UntagEntrance()); }

// The entrance loses its tag five seconds after the start, whether or not a hero has been taken by
// then.
engine::Routine ThrowingFinish::UntagEntrance() {
    co_await engine::Seconds(EntranceUntagSeconds);
    if (auto* entrance = _finishStartBlock.Get()) entrance->SetTag("Untagged");
}

// The conditions can become true after the first contact, for example when the blade stops growing
// inside the trigger, so they are tested for as long as the contact lasts.
void ThrowingFinish::OnTriggerStay(engine::Collider& other) {
    if (_loaded || !other.Object().CompareTag("Player")) return;
    auto* hero = other.Object().GetComponent<level::Control>();
    // Only a hero still riding a blade that has stopped growing is taken.
    if (hero == nullptr || hero->Finished() || hero->Object().Parent() == nullptr || hero->IsGrowing()) return;
    auto* stick = _stick.Get();
    if (stick == nullptr) return;
    // Set only once the checks have passed, so a refused contact can be tried again on a later
    // call.
    _loaded = true;
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    _hero = hero;
    hero->StopAllRoutines();
    stick->DisactiveAnchor();
    stick->SetForceStatic(true);
    stick->ChangeRigidbodyKinematic(true);
    hero->SetEnabled(false);
    if (auto* body = hero->GetComponent<engine::RigidBody>()) body->SetKinematic(true);
    StartRoutine(Loading(&stick->Object()));
}

engine::Routine ThrowingFinish::Loading(engine::Ref<engine::Transform> blade) {
    engine::SceneObject* rotator = _rotator.Get();
    if (rotator == nullptr || !blade) co_return;
    // The arm starts where the blade is; the blade becomes its descendant below and is carried
    // along by the glide.
    rotator->SetPosition(blade->Position());
    // The holder sits four levels down, along first children. FirstChild passes null through, so a
    // break anywhere in the chain shows up in the single test of holder.
    engine::SceneObject* a = FirstChild(rotator);
    engine::SceneObject* b = FirstChild(a);
    engine::SceneObject* c = FirstChild(b);
    engine::SceneObject* holder = FirstChild(c);
    if (holder == nullptr) co_return;
    const engine::SceneObject* middle = _stick ? _stick->mid.Get() : nullptr;
    // This comes before SetParent because the holder is below c: moving c afterwards would drag
    // the blade along.
    c->SetPosition({middle != nullptr ? middle->Position().x : blade->Position().x, a->Position().y, 0});
    blade->SetParent(holder);
    if (auto* animator = rotator->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    // Started without waiting, so the blade's turn at 0.5 s happens independently of the arm's
    // travel.
    StartRoutine(TurnBlade(blade));
    if (auto* cam = _cam.Get()) {
        cam->SetSpeed(kCameraSpeed);
        cam->_target = _startPoint;
    }
    co_await engine::Seconds(0.2);
    // The gap shrinks by a tenth each step, 2.0 to 1.8 to 1.62, until it is within 0.1. The
    // references are tested again each time because their objects may be gone after a wait.
    while (_rotator && _startPoint && engine::Distance(_rotator->Position(), _startPoint->Position()) > kArmReach) {
        _rotator->SetPosition(engine::Lerp(_rotator->Position(), _startPoint->Position(), kArmGlide));
        co_await engine::NextFixedStep();
    }
    if (auto* aim = FindAimPanel()) {
        _throwingFinishAim = aim;
        aim->SetThrowingFinish(*this);
        aim->ActivePanel();
    }
    if (auto* cam = _cam.Get()) cam->ResetSpeed();
}

engine::Routine ThrowingFinish::TurnBlade(engine::Ref<engine::Transform> blade) {
    co_await engine::Seconds(0.5);
    if (blade) blade->SetLocalEulerAngles({0, 0, -90});
}

void ThrowingFinish::AimSet(float kf) {
    auto* stick = _stick.Get();
    auto* body = _stickRigidbody.Get();
    // A tap that finds no blade or body returns before _thrown is set, so it does not use up the
    // throw.
    if (_thrown || stick == nullptr || body == nullptr) return;
    _thrown = true;
    stick->SetForceStatic(false);
    // A kinematic body does not respond to forces, so the blade has to be made dynamic before the
    // torque and forces are added.
    stick->ChangeRigidbodyKinematic(false);
    body->SetAngularDrag(0);
    // A factor of 0 is raised to 0.25, so with the default values the weakest throw still gets
    // 1.25e5 up and 1.875e5 to the right.
    kf = std::max(kf, MinPower);
    body->AddTorque(Object().Forward() * (_throwTorque * kf));
    body->AddForce(engine::Vec3::Up() * (_throwUp * kf));
    body->AddForce(engine::Vec3::Right() * (_throwRight * kf));
    StartRoutine(Release());
}

// The camera follows the blade's middle at once, while driving in and the hero component are
// switched on only after a second of flight.
engine::Routine ThrowingFinish::Release() {
    if (auto* cam = _cam.Get(); cam != nullptr && _stick && _stick->mid) cam->_target = _stick->mid.Get();
    co_await engine::Seconds(1);
    if (auto* stick = _stick.Get()) {
        stick->SetEnabled(true);
        stick->SetDriveInTrigger(true);
        stick->CanDriveIn = true;
    }
    if (auto* hero = _hero.Get()) hero->SetEnabled(true);
}

}  // namespace game::finish
