/*
 * Prepares a reward box and plays its opening through to the payout. Start seeds the box's random
 * source, labels it and finds its animator. LeftBehind and Open are separate one-time reactions,
 * each with its own flag, so a box can burst its particles without ever opening. Open runs
 * OpenBox, which ends in SetFinalState.
 */
#include "game/finish/SledgehammerFinishBox.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "game/finish/FinishReward.h"
#include "game/finish/RewardLabel.h"
#include "game/sound/SoundController.h"

namespace game::finish {

namespace {
constexpr int kLooseDiamondLayer = 8;
constexpr float kSpread = 5;
}  // namespace

void SledgehammerFinishBox::Start() {
    _random.Seed(PlaceSeed(Object().Position()));
    // Objects on this layer pass through one another. The setting is global, and each box that
    // starts simply repeats it.
    engine::Physics::IgnoreLayerCollision(kLooseDiamondLayer, kLooseDiamondLayer);
    ResetLevelDiamonds();
    if (engine::SceneObject* sound = engine::Find("SoundController")) _soundController = sound->GetComponent<sound::SoundController>();
    _animator = GetComponent<engine::Animator>();
    const std::string text = RewardLabelText(_reward, _multiplication);
    for (const auto& label : _textMesh) {
        if (auto* l = label.Get()) l->text = text;
    }
}

void SledgehammerFinishBox::LeftBehind() {
    if (Lefted) return;
    Lefted = true;
    for (const auto& particles : _openParticle) {
        if (auto* p = particles.Get()) p->Play();
    }
}

void SledgehammerFinishBox::Open() {
    if (opened) return;
    opened = true;
    StartRoutine(OpenBox());
}

engine::Routine SledgehammerFinishBox::OpenBox() {
    // Opening relies on the animator being switched on here; the wait after it lets the animation
    // begin before diamonds appear.
    if (auto* animator = _animator.Get()) animator->SetEnabled(true);
    co_await engine::Seconds(0.3);
    // Without a template no diamonds are thrown, but the reward still follows 1.8 seconds after
    // opening.
    if (_diamondPref) {
        for (int i = 0; i < _diamondObjectCount; ++i) {
            engine::SceneObject& diamond = engine::Instantiate(_diamondPref, &Object());
            diamond.SetActive(true);
            // Each diamond starts at a random point up to 5 units from the box's origin on each
            // axis, in the box's own space.
            diamond.SetLocalPosition({_random.Range(-kSpread, kSpread), _random.Range(-kSpread, kSpread),
                                      _random.Range(-kSpread, kSpread)});
            auto& body = diamond.AddComponent<engine::RigidBody>();
            // The range is negative, so diamonds fly against the box's forward direction, each
            // with its own strength.
            body.AddForce(Object().Forward() * static_cast<float>(_random.Range(-5000, -1500)));
        }
    }
    co_await engine::Seconds(1.5);
    SetFinalState();
}

int SledgehammerFinishBox::Reward() const { return _multiplication ? MultipliedReward(_reward) : _reward; }

// Checks neither flag: a direct call sends the reward at once, even for a closed box.
void SledgehammerFinishBox::SetFinalState() { SendFinalState(Reward()); }

}  // namespace game::finish
