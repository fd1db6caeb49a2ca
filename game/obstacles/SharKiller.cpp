/*
 * Pushes its rigid body along Vec3::Back() from the SetForce call on, first within that call and
 * then in each Update, until a collision with an object tagged "Fail" destroys the object.
 */
#include "game/obstacles/SharKiller.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

namespace game::obstacles {

void SharKiller::Awake() { _rigidbody = GetComponent<engine::RigidBody>(); }

void SharKiller::SetForce() {
    // Nothing here clears the flag again, so once set the push lasts as long as the object does.
    _isForce = true;
    AddPush();
}

void SharKiller::Update() {
    if (_isForce) AddPush();
}

void SharKiller::AddPush() {
    if (auto* body = _rigidbody.Get()) body->AddForce(engine::Vec3::Back() * Push, engine::ForceMode::Acceleration);
}

void SharKiller::OnCollisionEnter(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.object.Get();
    if (other != nullptr && other->CompareTag("Fail")) engine::Destroy(Object());
}

}  // namespace game::obstacles
