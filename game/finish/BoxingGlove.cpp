/*
 * Runs the glove from two sides that do not wait for each other. Start finds the hero and launches
 * a timer routine that counts fixed steps and fires the punch and feint triggers on the animator.
 * The trigger callback ends the level: the first collider tagged Player that carries a Control is
 * knocked away, and a second routine pays the reward. The timer is not stopped by the hit, so the
 * glove goes on punching.
 */
#include "game/finish/BoxingGlove.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/animation/Animator.h"
#include "game/finish/FinishReward.h"
#include "game/hero/Control.h"

namespace game::finish {

void BoxingGlove::Start() {
    if (engine::SceneObject* hero = engine::Find("Hero")) {
        _hero = hero->GetComponent<level::Control>();
        _heroRig = hero->GetComponent<engine::RigidBody>();
    }
    _random.Seed(PlaceSeed(Object().Position()));
    StartRoutine(PunchTimer());
}

engine::Routine BoxingGlove::PunchTimer() {
    float punch = _random.Range(MinWait, MaxWait);
    // Both waits run from the last punch. With punch 1.8 and feint 1.2 the feint plays, as 0.6 s
    // are left; with punch 1.5 only 0.3 s are left, so it is skipped until the next draw.
    float feint = _random.Range(MinWait, MaxWait);
    for (;;) {
        co_await engine::NextFixedStep();
        const float dt = engine::Time::FixedDeltaTime();
        punch -= dt;
        feint -= dt;
        if (feint <= 0 && punch > NoFeintBefore) {
            if (auto* animator = _gloveAnimator.Get()) animator->SetTrigger("FakeHit");
            ++_feints;
            feint = 100;  // none again before the next punch
        }
        if (punch <= 0) {
            if (auto* animator = _gloveAnimator.Get()) animator->SetTrigger("Hit");
            ++_punches;
            punch = _random.Range(MinWait, MaxWait);
            feint = _random.Range(MinWait, MaxWait);
        }
    }
}

void BoxingGlove::OnTriggerEnter(engine::Collider& other) {
    if (_finished || !other.Object().CompareTag("Player")) return;
    auto* hero = other.Object().GetComponent<level::Control>();
    if (hero == nullptr) return;
    _finished = true;
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetEnabled(false);
    // Later checks for the Player tag no longer match the hero, so other triggers that test it
    // leave the flying body alone.
    hero->Object().SetTag("Untagged");
    // Knocked out, not failed: wherever it flies, no fail zone takes the win away.
    hero->SetFinished(true);
    hero->SetEnabled(false);
    hero->Object().SetParent(nullptr);
    if (auto* body = hero->GetComponent<engine::RigidBody>()) {
        // A kinematic body ignores forces, so this must come before the impulse. Clearing the
        // velocity makes the knock the same whatever speed the hero arrived with.
        body->SetKinematic(false);
        body->SetVelocity({});
        body->SetConstraints(engine::kFreezeNone);
        body->AddForce(engine::Vec3::Forward() * -KnockImpulse, engine::ForceMode::Impulse);
    }
    ShakeCamera();
    StartRoutine(Knockout());
}

engine::Routine BoxingGlove::Knockout() {
    co_await engine::Seconds(PayDelay);
    SendFinalState(_reward);
}

}  // namespace game::finish
