#pragma once
// A polyline of camera-facing segments with a width and colour blended from start to end.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class LineRenderer final : public Component {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // otherwise positions are in the object's local space
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    MaterialPtr material;

    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    int PositionCount() const { return static_cast<int>(positions.size()); }
    // The points in world space, written into out (cleared first).
    void WorldPositions(std::vector<Vec3>& out) const;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<Ref<LineRenderer>>& Enabled();

private:
    ListSlot _slot;
};

}  // namespace engine
