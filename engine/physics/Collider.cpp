/*
 * Keeps a collider and its entry in the physics world in step. Enabling adds it, disabling removes
 * it, and a setter given a new value reports it through ShapeChanged, which does nothing while the
 * collider has no entry.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

// Drops the sign and keeps each factor usable for a shape: -2 becomes 2, 0 becomes 0.0001, and NaN
// or infinity becomes 1.
Vec3 ClampedScale(Vec3 scale) {
    const auto clamp = [](float v) {
        const float a = std::fabs(v);
        return std::isfinite(a) ? std::max(a, 1e-4f) : 1.0f;
    };
    return {clamp(scale.x), clamp(scale.y), clamp(scale.z)};
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
    if (_center == center) return;
    _center = center;
    ShapeChanged();
}

void Collider::SetMaterial(PhysicsMaterial material) {
    if (_material == material) return;
    _material = material;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (!_handle.entry) return;
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->ColliderChanged(*this);
}

RigidBody* Collider::AttachedRigidBody() const { return _handle.entry ? _handle.entry->body.Get() : nullptr; }

bool Collider::ContainsPoint(Vec3 worldPoint) const {
    const SceneObject& o = Object();
    Vec3 scale = o.LossyScale();
    scale = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // Undoes translation and rotation but not scale, so the offset from the centre keeps its world
    // length and the scale is passed along separately.
    const Vec3 local = o.Rotation().Inverse() * (worldPoint - o.TransformPoint(_center));
    return ContainsLocalPoint(local, ClampedScale(scale));
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->Add(*this);
}

void Collider::OnDisable() {
    if (_handle.id == 0) return;
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->Remove(*this);
}

}  // namespace engine
