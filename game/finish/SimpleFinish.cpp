/*
 * Decides when the player has landed on a block and runs that block's ending. Both trigger
 * callbacks go through LandingTest to Land, which freezes the hero, silences the other blocks and
 * starts Ending. FinishForStoppedHero calls Land without the test, while ForceFinish starts Ending
 * alone. _finished, _ending and the enabled state are shared by these paths to keep an ending from
 * being started twice.
 */
#include "game/finish/SimpleFinish.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/finish/FinishReward.h"
#include "game/finish/RewardLabel.h"
#include "game/hero/Control.h"
#include "game/level/GameManager.h"
#include "game/sound/SoundController.h"

namespace game::finish {

void SimpleFinish::Start() {
    if (engine::SceneObject* stick = engine::Find("Stick")) _stick = stick->GetComponent<engine::RigidBody>();
    if (engine::SceneObject* hero = engine::Find("Hero")) _hero = hero->GetComponent<level::Control>();
    if (engine::SceneObject* sound = engine::Find("SoundController")) _soundController = sound->GetComponent<sound::SoundController>();
    ResetLevelDiamonds();
    if (auto* label = _textMesh.Get()) label->text = RewardLabelText(_reward, _multiplication);
    if (!_flicker || _finishBlock.empty() || !_finishBlock.front()) return;
    auto* first = _finishBlock.front()->GetComponent<engine::MeshRenderer>();
    if (first == nullptr || !first->SharedMaterial()) return;
    // One instance for all parts, so they flicker together.
    _blockMaterial = std::make_shared<engine::Material>(*first->SharedMaterial());
    for (const auto& part : _finishBlock) {
        if (auto* renderer = part ? part->GetComponent<engine::MeshRenderer>() : nullptr) renderer->SetSharedMaterial(_blockMaterial);
    }
}

void SimpleFinish::OnTriggerEnter(engine::Collider& other) { LandingTest(other); }

void SimpleFinish::OnTriggerStay(engine::Collider& other) {
    if (_activeOnContactStay) LandingTest(other);
}

// A collider carrying the hero's Control lands at once. Any other player collider needs
// _allowStickCollision and a stick at rest, with both its spin about z and its speed along x below
// 0.5. A spin of 0.3 with a speed of 0.6 is not enough; the stay callback can test again later.
void SimpleFinish::LandingTest(engine::Collider& other) {
    if (!Enabled() || _finished || !other.Object().CompareTag("Player")) return;
    bool landed = other.Object().GetComponent<level::Control>() != nullptr;
    if (!landed && _allowStickCollision) {
        if (const auto* stick = _stick.Get()) {
            landed = std::abs(stick->AngularVelocity().z) < RestingSpeed && std::abs(stick->Velocity().x) < RestingSpeed;
        }
    }
    if (landed) Land();
}

void SimpleFinish::Land() {
    _finished = true;
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    SwitchOffOthers();
    if (auto* hero = _hero.Get()) {
        hero->SetFinished(true);
        hero->CanTapToGrow = false;
        hero->SetEnabled(false);
        if (auto* body = hero->GetComponent<engine::RigidBody>()) body->SetKinematic(true);
    }
    // ForceFinish may have started the ending already; it then runs on and pays once.
    if (!_ending) _finishCoroutine = StartRoutine(Ending());
}

void SimpleFinish::SwitchOffOthers() {
    for (SimpleFinish* other : engine::FindObjectsOfType<SimpleFinish>()) {
        if (other == this) continue;
        // Stops an ending that another block has under way, so it cannot pay as well. The stopped
        // routine no longer reaches its own reset, so _ending is cleared here.
        other->StopAllRoutines();
        other->_ending = false;
        if (auto* collider = other->GetComponent<engine::Collider>()) collider->SetEnabled(false);
        other->SetEnabled(false);
    }
}

void SimpleFinish::FinishForStoppedHero() {
    if (!_finished && !_ending) Land();
}

void SimpleFinish::ForceFinish() {
    // Switched off by a block that landed, or the level already won: that block pays, not this one.
    if (!Enabled() || _finished) return;
    if (const auto* manager = engine::FindObjectOfType<level::GameManager>(); manager != nullptr && manager->IsFinished()) return;
    // _finished stays false, so a real landing can still freeze the hero, and one on another block
    // can still take over the payout.
    if (!_ending) _finishCoroutine = StartRoutine(Ending());
}

int SimpleFinish::Reward() const { return _multiplication ? MultipliedReward(_reward) : _reward; }

engine::Routine SimpleFinish::Ending() {
    _ending = true;
    if (auto* sound = _soundController.Get()) sound->PlayLandingFinishSound();
    co_await engine::Seconds(_finishEventTimer);
    _finishEvent.Invoke();
    co_await engine::Seconds(_rewardTimer);
    float timer = FlickerSeconds;
    // The time is checked only between full cycles of 40 steps. With a step of 0.02 seconds a
    // cycle lasts 0.8, so the 2 seconds become three cycles, or 2.4. Without a material the loop
    // still waits, which keeps the payout at the same moment.
    while (timer > 0 && _flicker) {
        for (const float target : {3.0f, 0.0f}) {
            for (int i = 0; i < FlickerHalfSteps; ++i) {
                if (_blockMaterial) {
                    // Twenty steps cover about 88 percent of the way, so a rise from 0 peaks near
                    // 2.6 before the fall begins.
                    _blockMaterial->SetFloat("_Glossiness", engine::Lerp(_blockMaterial->GetFloat("_Glossiness"), target, 0.1f));
                }
                co_await engine::NextFixedStep();
                timer -= engine::Time::FixedDeltaTime();
            }
        }
    }
    _ending = false;
    // A block that sends no award still plays its sound, event and flicker.
    if (!_sendingAward) co_return;
    _paid = SendFinalState(Reward());
}

}  // namespace game::finish
