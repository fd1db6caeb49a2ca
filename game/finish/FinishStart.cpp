/*
 * Runs the end of a level from the hero's arrival to the last throw. The trigger latches Finished
 * and starts Place, which glides the hero to FinishPoint and then allows growing. FinalHeighDone
 * swaps growing for the aim bar, and AimTaskDone passes the aimed force to the blade and points
 * the camera at its _sward target. The hero reference found in Start is shared by these steps.
 */
#include "game/finish/FinishStart.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/finish/FinalAimTask.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"

namespace game::finish {

void FinishStart::Start() {
    hero = engine::FindObjectOfType<level::Control>();
    // A finish placed from a template cannot name the scene's aim bar; it takes the one the scene has.
    if (!_finalAimTask) _finalAimTask = engine::FindObjectOfType<FinalAimTask>(true);
}

void FinishStart::OnTriggerEnter(engine::Collider& other) {
    if (Finished || !other.Object().CompareTag("Player")) return;
    level::Control* control = hero.Get();
    if (control == nullptr) return;
    Finished = true;
    if (engine::SceneObject* block = FinishBlock.Get()) block->SetActive(false);
    StartRoutine(Place());
    control->SetFinishGrowing(true);
}

// Growing is barred until the glide ends. Each fixed step closes a tenth of the remaining gap, so
// 5 units fall within PlaceDistance (0.5) after 22 steps, and the last stretch is snapped.
engine::Routine FinishStart::Place() {
    hero->FreeIt();
    hero->CanTapToGrow = false;
    co_await engine::Seconds(0.5f);
    engine::Transform& body = hero->Object();
    const engine::Vec3 target = FinishPoint->Position();
    for (int step = 0; engine::Distance(body.Position(), target) > PlaceDistance;) {
        body.SetPosition(engine::Lerp(body.Position(), target, GlideFactor));
        body.SetRotation(engine::Slerp(body.Rotation(), engine::Quat::Identity(), GlideFactor));
        co_await engine::NextFixedStep();
        // Ends the loop at GlideSteps even from very far away: on the target the distance is zero.
        if (++step >= GlideSteps) body.SetPosition(target);
    }
    hero->CanTapToGrow = true;
    body.SetPosition(target);
    body.SetRotation(engine::Quat::Identity());
}

void FinishStart::FinalHeighDone() {
    ++_finalHeightCalls;
    if (auto* aim = _finalAimTask.Get()) aim->Object().SetActive(true);
    if (auto* control = hero.Get()) control->CanTapToGrow = false;
}

void FinishStart::AimTaskDone(float force) {
    engine::Log::Info(engine::Cat("Final aim force ", force));
    _thrown = true;
    if (auto* aim = _finalAimTask.Get()) aim->Object().SetActive(false);
    if (auto* stick = engine::FindObjectOfType<level::Stick>()) {
        // A kinematic body cannot be spun: the last blade is still held from its growth.
        stick->ChangeRigidbodyKinematic(false);
        // A force of 12 becomes 30, while 45 passes unchanged.
        stick->SetSpinForce(std::max(force, MinSpinForce));
    }
    if (auto* camera = engine::FindObjectOfType<level::CamMove>()) {
        camera->_lookAtHero = true;
        camera->_finish = true;
        camera->_target = camera->_sward;
    }
    if (auto* control = hero.Get()) control->SetEnabled(false);
}

}  // namespace game::finish
