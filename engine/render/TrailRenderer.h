#pragma once
// A ribbon left behind a moving object: points older than `time` seconds fall away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

struct TrailPoint {
    Vec3 position;
    float age = 0;
};

class TrailRenderer final : public Component {
public:
    float time = 0.5f;              // how long a point lives
    float minVertexDistance = 0.1f; // a new point once the object moved this far
    float startWidth = 0.2f;        // at the object
    float endWidth = 0;             // at the oldest point
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool emitting = true;
    int maxPoints = 256;
    MaterialPtr material;

    // Newest point last.
    const std::vector<TrailPoint>& Points() const { return _points; }
    void Clear() { _points.clear(); }
    // Ages points and adds the object's position; called by the render system each frame.
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<Ref<TrailRenderer>>& Enabled();

private:
    std::vector<TrailPoint> _points;
    ListSlot _slot;
};

}  // namespace engine
