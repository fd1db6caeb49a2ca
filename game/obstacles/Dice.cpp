/*
 * Start subscribes to the parent obstacle's reward event; when it fires, FullCut draws the random
 * turn and Roll plays it out over fixed steps before letting the body fall.
 */
#include "game/obstacles/Dice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/obstacles/FullCutedObstacle.h"
#include "game/obstacles/WeakListener.h"

namespace game::obstacles {

void Dice::Start() {
    _thisTransform = &Object();
    _rigidbody = GetComponent<engine::RigidBody>();
    engine::SceneObject* parent = Object().Parent();
    auto* obstacle = parent ? parent->GetComponent<FullCutedObstacle>() : nullptr;
    if (obstacle == nullptr) {
        engine::Log::Error(engine::Cat("Dice on \"", Object().Name(), "\": no FullCutedObstacle on its parent"));
        return;
    }
    ListenWhileAlive(obstacle->RewardEvent(), *this, &Dice::FullCut);
}

void Dice::FullCut() {
    if (_rolled) return;
    _rolled = true;
    // The integer Range leaves out its upper bound, so k is 1 to 3 quarter turns and a is 0 to 2.
    const int k = engine::Random::Range(1, 4);
    const int a = engine::Random::Range(0, 3);
    _quarterTurns = k;
    // This turn is instant: 0, 180 or 360 degrees about Y, where 360 looks the same as 0.
    Object().Rotate({0, static_cast<float>(a) * 180.0f, 0});
    StartRoutine(Roll(k));
}

engine::Routine Dice::Roll(int quarterTurns) {
    // Two quarter turns give 2 * 90 / 5 = 36 steps, one per fixed step.
    const int steps = quarterTurns * 90 / static_cast<int>(StepDegrees);
    for (int i = 0; i < steps; ++i) {
        if (engine::SceneObject* self = _thisTransform.Get()) self->Rotate({0, 0, StepDegrees});
        co_await engine::NextFixedStep();
    }
    if (auto* body = _rigidbody.Get()) body->SetKinematic(false);
    _dropped = true;
}

}  // namespace game::obstacles
