/*
 * Takes the hero over when it arrives and leads it to the one press that decides the reward. The
 * trigger disables the play area's swipe input and starts the approach, which moves the hero to
 * the finish point, grows the blade and then adds the press panel to the swipe object. The boxes
 * later call SetReward, whose first call starts the payment.
 */
#include "game/finish/FerrisWheelFinish.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/finish/FerrisWheelControlPanel.h"
#include "game/finish/FinishReward.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"
#include "game/hero/SwipeComponent.h"

namespace game::finish {

void FerrisWheelFinish::Start() {
    if (engine::SceneObject* hero = engine::Find("Hero")) {
        _hero = hero->GetComponent<level::Control>();
        _heroRigid = hero->GetComponent<engine::RigidBody>();
        _heroTransform = hero;
    }
    if (engine::SceneObject* camera = engine::Find("CameraHolder")) _cam = camera->GetComponent<level::CamMove>();
}

void FerrisWheelFinish::OnTriggerEnter(engine::Collider& other) {
    // Requires a Control on the object itself, so other objects tagged Player do not start the
    // wheel.
    if (_finished || !other.Object().CompareTag("Player") || other.Object().GetComponent<level::Control>() == nullptr) return;
    _finished = true;
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    // The play area's own input stops: the press now belongs to the wheel.
    _controlPanel = engine::FindObjectOfType<level::SwipeComponent>();
    if (auto* swipe = _controlPanel.Get()) swipe->SetEnabled(false);
    StartRoutine(Approach());
}

engine::Routine FerrisWheelFinish::Approach() {
    if (!_heroTransform || !_finishPoint) co_return;
    const engine::Vec3 point = _finishPoint->Position();
    // Two units above the finish point and on the z = 0 plane, whatever z the point has.
    const engine::Vec3 goal{point.x, point.y + 2, 0};
    _heroTransform->SetParent(nullptr);
    if (auto* body = _heroRigid.Get()) body->SetKinematic(true);
    for (int i = 0; i < ApproachSteps; ++i) {
        if (!_heroTransform) co_return;
        // The share starts from the current position and grows each step: 0, 0.01, up to 0.39.
        // Over the 40 steps about 0.01% of the way is left, so the hero starts softly and ends
        // practically at the goal.
        _heroTransform->SetPosition(engine::Lerp(_heroTransform->Position(), goal, std::min(static_cast<float>(i) * ApproachRate, 1.0f)));
        co_await engine::NextFixedStep();
    }
    if (auto* body = _heroRigid.Get()) {
        body->SetAngularVelocity({});
        body->SetVelocity({});
    }
    co_await engine::Seconds(0.1);
    if (auto* cam = _cam.Get()) cam->SetDrumCameraPosition();
    float stalled = 0;
    // Starts below zero so that a first length of 0 counts as progress. Later it holds the
    // greatest length so far, so shrinking and growing back does not reset the stall clock.
    float last = -1;
    while (_hero && _hero->CurrentLong < BladeLength) {
        _hero->TouchScreen();
        co_await engine::NextFixedStep();
        if (!_hero) co_return;
        stalled = _hero->CurrentLong > last ? 0 : stalled + engine::Time::FixedDeltaTime();
        last = std::max(last, _hero->CurrentLong);
        if (stalled >= StalledGrowthSeconds) {
            engine::Log::Warning("Ferris wheel: the blade stopped growing; the hero is let down");
            // Gives the play area its input back. The wheel's trigger stays spent and no panel is
            // added, so Ready remains false.
            _hero->TouchScreenUp();
            _hero->FreeIt();
            if (auto* swipe = _controlPanel.Get()) swipe->SetEnabled(true);
            co_return;
        }
    }
    if (!_hero) co_return;
    _hero->StopGrowing();
    if (auto* swipe = _controlPanel.Get()) {
        swipe->Object().AddComponent<FerrisWheelControlPanel>();
        _ready = true;
    }
}

void FerrisWheelFinish::SetReward(int reward) {
    if (_rewardChosen) return;
    _rewardChosen = true;
    _reward = reward;
    // Once a box has set the reward, the plain finish row goes, so that it cannot catch the blade
    // as well.
    if (auto* additional = _additionalFinish.Get()) additional->SetActive(false);
    StartRoutine(Pay());
}

engine::Routine FerrisWheelFinish::Pay() {
    co_await engine::Seconds(0.5);
    SendFinalState(_reward);
}

}  // namespace game::finish
