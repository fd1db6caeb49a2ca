/*
 * Collects the best reward offered by the parts and pays it once. SetReward may come before or
 * during the ending. A Player entering, or a direct FinishAt call, latches _finished and starts
 * Ending, which sets off the chest and diamonds, waits a second and sends the reward.
 */
#include "game/finish/MovingPlatform.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "game/finish/FinishDiamonds.h"
#include "game/finish/FinishReward.h"
#include "game/finish/RewardLabel.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"

namespace game::finish {

void MovingPlatform::Start() {
    if (engine::SceneObject* stick = engine::Find("Stick")) _stick = stick->GetComponent<engine::RigidBody>();
    if (engine::SceneObject* hero = engine::Find("Hero")) _hero = hero->GetComponent<level::Control>();
    if (auto* label = _currentRewardText.Get()) label->text = std::to_string(_currentReward);
}

// Rewards only rise: from 200, an offer of 500 is taken and a later 300 is ignored, so landing
// order does not matter.
void MovingPlatform::SetReward(int reward) {
    if (_currentReward >= reward) return;
    _currentReward = reward;
    if (auto* label = _currentRewardText.Get()) label->text = std::to_string(reward);
}

void MovingPlatform::OnTriggerEnter(engine::Collider& other) {
    if (!other.Object().CompareTag("Player")) return;
    FinishAt(other.Object().Position());
}

void MovingPlatform::FinishAt(engine::Vec3 at) {
    if (_finished) return;
    if (auto* water = _waterParticle.Get()) {
        water->Object().SetPosition(at);
        water->Play();
    }
    _finished = true;
    StartRoutine(Ending());
}

engine::Routine MovingPlatform::Ending() {
    if (engine::SceneObject* holder = engine::Find("CameraHolder")) {
        if (auto* camera = holder->GetComponent<level::CamMove>()) camera->_lookAtHero = true;
    }
    if (auto* chest = _chestAnimator.Get()) chest->SetEnabled(true);
    if (auto* diamonds = _diamonds.Get()) diamonds->IntDiamonds();
    co_await engine::Seconds(1.0f);
    // Flag and reward are read after the wait, so a part landed on during that second still
    // counts.
    if (!_sendingAward) SendFinalState(_currentReward);
}

}  // namespace game::finish
