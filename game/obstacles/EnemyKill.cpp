/*
 * Keeps the enemy an animated figure until Kill hands it over to physics. Awake holds the ragdoll
 * bodies kinematic and starts the first pose; Kill, reached from the trigger here or from the
 * anvil, frees them, stops the animator and finally runs an AfterKill component if there is one.
 * Both first ask Rigged, so an enemy with too few bodies is neither posed nor killed.
 */
#include "game/obstacles/EnemyKill.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/animation/Animator.h"
#include "game/obstacles/AfterKill.h"

namespace game::obstacles {

namespace {

// Indices into _rigidbodies; the highest, 8, is why at least nine bodies are required before Kill
// may use them.
constexpr int kKickedBodies[] = {7, 8};

}  // namespace

bool EnemyKill::Rigged() const { return static_cast<int>(_rigidbodies.size()) >= MinRagdollBodies; }

void EnemyKill::Awake() {
    if (!Rigged()) {
        engine::Log::Error(engine::Cat("EnemyKill on \"", Object().Name(), "\": ", _rigidbodies.size(),
                                       " ragdoll bodies, at least ", MinRagdollBodies, " needed; the enemy stays still"));
        return;
    }
    for (auto& body : _rigidbodies) {
        if (auto* b = body.Get()) b->SetKinematic(true);
    }
    _animator = GetComponent<engine::Animator>();
    // The wait is 0 or 1 whole second, so enemies made together may take their first pose apart.
    StartRoutine(FirstPose(engine::Random::Range(0, 2)));
}

engine::Routine EnemyKill::FirstPose(int seconds) {
    co_await engine::Seconds(seconds);
    if (auto* animator = _animator.Get()) animator->SetInteger(Number, 0);
}

void EnemyKill::ChangeNumber() {
    // Draws until the pose differs from the last one. As _lastNumber starts at 0, the first call
    // gives 1 to 4; with a single pose the loop would never end.
    int next = _lastNumber;
    while (next == _lastNumber) next = engine::Random::Range(0, Poses);
    _lastNumber = next;
    if (auto* animator = _animator.Get()) animator->SetInteger(Number, next);
}

void EnemyKill::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().Name() == "Sphere") Kill();
}

void EnemyKill::Kill() {
    if (_killed || !Rigged()) return;
    _killed = true;
    for (auto& body : _rigidbodies) {
        if (auto* b = body.Get()) b->SetKinematic(false);
    }
    // An enabled animator would keep posing the bones against the ragdoll.
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
    for (const int index : kKickedBodies) {
        if (auto* b = _rigidbodies[static_cast<std::size_t>(index)].Get()) {
            // The push has to follow the loop above, since a kinematic body does not react to
            // forces.
            b->AddForce(engine::Vec3::Back() * KillImpulse, engine::ForceMode::Impulse);
        }
    }
    if (auto* after = GetComponent<AfterKill>()) after->AfterKillAction();
}

}  // namespace game::obstacles
