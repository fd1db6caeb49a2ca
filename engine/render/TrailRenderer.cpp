/*
 * Records the path of a moving object as a list of ageing points. Simulate ages and drops old
 * points even when not emitting, so a stopped trail still fades out, and only then adds a new one
 * at age 0.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<TrailRenderer>& List() {
    static EnabledList<TrailRenderer> list;
    return list;
}
}  // namespace

void TrailRenderer::Simulate(float dt) {
    // At least 2, since a ribbon needs two points.
    const auto cap = static_cast<std::size_t>(std::max(maxPoints, 2));
    if (_points.capacity() < cap) _points.reserve(cap);
    for (TrailPoint& p : _points) p.age += std::max(dt, 0.0f);
    std::erase_if(_points, [&](const TrailPoint& p) { return p.age > time; });
    if (!emitting) return;
    const Vec3 here = GetTransform().Position();
    // The newest point sits at the back, so a resting object adds nothing.
    if (!_points.empty() && Distance(_points.back().position, here) < minVertexDistance) {
        return;
    }
    if (_points.size() >= cap) _points.erase(_points.begin());  // the oldest goes first
    _points.push_back({here, 0});
}

void TrailRenderer::OnEnable() { List().Add(*this, _slot); }
void TrailRenderer::OnDisable() { List().Remove(_slot); }

const std::vector<Ref<TrailRenderer>>& TrailRenderer::Enabled() {
    List().Compact([](TrailRenderer& t) -> ListSlot& { return t._slot; });
    return List().Items();
}

}  // namespace engine
