/*
 * Declares the box form of a collider, which stores one unscaled size while the shape, volume and
 * containment overrides take the scale as an argument.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::One()) : _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    float Volume(Vec3 scale) const override;
    bool ContainsLocalPoint(Vec3 point, Vec3 scale) const override;

private:
    Vec3 HalfExtents(Vec3 scale) const;
    Vec3 _size;
};

}  // namespace engine
