#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; its height counts both caps.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis direction = Axis::Y)
        : _radius(radius), _height(height), _direction(direction) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    Axis Direction() const { return _direction; }
    void SetDirection(Axis direction);

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    float Volume(Vec3 scale) const override;
    bool ContainsLocalPoint(Vec3 point, Vec3 scale) const override;

private:
    struct Scaled {
        float radius;
        float halfSegment;  // half the length of the straight part
    };
    Scaled ScaledSize(Vec3 scale) const;
    float _radius;
    float _height;
    Axis _direction;
};

}  // namespace engine
