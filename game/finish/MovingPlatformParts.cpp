/*
 * Decides when a platform part counts as landed on, offers its reward to the platform and plays
 * the part's sinking and growth. OnTriggerEnter, repeated by the stay callback, latches _finished
 * and starts Resize. FinishForStoppedHero is the other way in: it offers the reward and starts the
 * platform's ending directly, without resizing the part.
 */
#include "game/finish/MovingPlatformParts.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/animation/Animator.h"
#include "game/finish/FinishReward.h"
#include "game/finish/MovingPlatform.h"
#include "game/finish/SimpleFinish.h"
#include "game/hero/Control.h"
#include "game/sound/SoundController.h"

namespace game::finish {

void MovingPlatformParts::Start() {
    if (engine::SceneObject* stick = engine::Find("Stick")) _stick = stick->GetComponent<engine::RigidBody>();
    if (engine::SceneObject* hero = engine::Find("Hero")) _hero = hero->GetComponent<level::Control>();
    if (engine::SceneObject* sound = engine::Find("SoundController")) _soundController = sound->GetComponent<sound::SoundController>();
    ResetLevelDiamonds();
}

void MovingPlatformParts::OnTriggerEnter(engine::Collider& other) {
    // Once landed the part is latched: a second landing would start a second resize.
    if (_finished || !other.Object().CompareTag("Player")) return;
    bool landed = other.Object().GetComponent<level::Control>() != nullptr;
    // The hero's own touch counts at any speed; the blade's counts only where allowed, and once
    // both its spin and its sideways speed are below the resting limit.
    if (!landed && _allowStickCollision) {
        if (const auto* stick = _stick.Get()) {
            landed = std::abs(stick->AngularVelocity().z) < SimpleFinish::RestingSpeed &&
                     std::abs(stick->Velocity().x) < SimpleFinish::RestingSpeed;
        }
    }
    if (!landed) return;
    const auto* hero = _hero.Get();
    const auto* block = _blockObj.Get();
    // The hero's position must be above the block's, so a touch from below does not count.
    if (hero == nullptr || block == nullptr || hero->Object().Position().y <= block->Position().y) return;
    _finished = true;
    if (auto* platform = _movingPlatformFiniah.Get()) platform->SetReward(_reward);
    StartRoutine(Resize());
}

engine::Vec3 MovingPlatformParts::FallbackPosition() const {
    return _blockObj ? _blockObj->Position() : Object().Position();
}

// Reports only the platform's ending: a part already landed on still gives false until that
// starts.
bool MovingPlatformParts::FinishUnderway() const {
    const MovingPlatform* platform = _movingPlatformFiniah.Get();
    return platform != nullptr && platform->IsFinished();
}

void MovingPlatformParts::FinishForStoppedHero() {
    MovingPlatform* platform = _movingPlatformFiniah.Get();
    if (platform == nullptr || platform->IsFinished()) return;
    // Offered before FinishAt; a higher reward already on the platform stays.
    platform->SetReward(_reward);
    const level::Control* hero = _hero.Get();
    platform->FinishAt(hero != nullptr ? hero->Object().Position() : FallbackPosition());
}

engine::Routine MovingPlatformParts::Resize() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    engine::Transform& part = Object();
    for (int i = 0; i < SinkSteps; ++i) {
        // Each step keeps 80% of x, so 10 ends near 3.28 after five steps; y and z jump to their
        // final values at once.
        const float x = part.LocalPosition().x;
        part.SetLocalPosition({x + 0.2f * (0 - x), SinkDepth, 0});
        co_await engine::NextFixedStep();
    }
    // Only z decides the end. Growing from 0.5 to 1, the gap shrinks by 5% a step and drops under
    // 0.01 at step 77, where the whole scale snaps to the goal.
    while (_blockObj && _blockObj->LocalScale().z < _finishScale.z) {
        const engine::Vec3 next = engine::Lerp(_blockObj->LocalScale(), _finishScale, GrowFactor);
        _blockObj->SetLocalScale(_finishScale.z - next.z < ScaleEpsilon ? _finishScale : next);
        co_await engine::NextFixedStep();
    }
}

}  // namespace game::finish
