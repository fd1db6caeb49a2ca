/*
 * Tracks the enabled line renderers in one shared list and gives their points in world space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<LineRenderer>& List() {
    static EnabledList<LineRenderer> list;
    return list;
}
}  // namespace

void LineRenderer::WorldPositions(std::vector<Vec3>& out) const {
    // out must not be this object's own positions, which would be emptied before they are read.
    out.clear();
    if (useWorldSpace) {
        out.insert(out.end(), positions.begin(), positions.end());
        return;
    }
    const Mat4& m = GetTransform().LocalToWorld();
    for (const Vec3& p : positions) out.push_back(m.MultiplyPoint(p));
}

void LineRenderer::OnEnable() { List().Add(*this, _slot); }
void LineRenderer::OnDisable() { List().Remove(_slot); }

// Compacts first, then returns a reference and not a snapshot.
const std::vector<Ref<LineRenderer>>& LineRenderer::Enabled() {
    List().Compact([](LineRenderer& l) -> ListSlot& { return l._slot; });
    return List().Items();
}

}  // namespace engine
