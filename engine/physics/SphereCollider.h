/*
 * Declares a sphere collider that stores one unscaled radius; shape, volume and containment each
 * take the scale as an argument, so no scaled size is kept here.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    float Volume(Vec3 scale) const override;
    bool ContainsLocalPoint(Vec3 point, Vec3 scale) const override;

private:
    float ScaledRadius(Vec3 scale) const;
    float _radius;
};

}  // namespace engine
