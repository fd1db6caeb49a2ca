/*
 * Picks one entry of _sizes at random at start and uses it as the texture's x scale, leaving y at
 * 1.
 */
#include "game/obstacles/ObstacleMaterialSize.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace game::obstacles {

void ObstacleMaterialSize::Start() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr || _sizes.empty()) {
        engine::Log::Error(engine::Cat("ObstacleMaterialSize on \"", Object().Name(),
                                       renderer ? "\": no sizes to choose from" : "\": no mesh renderer"));
        return;
    }
    // The upper bound is excluded: three sizes give an index of 0, 1 or 2. An empty list, which
    // has no valid index, was turned away above.
    _chosen = _sizes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_sizes.size())))];
    renderer->GetMaterial().SetTextureScale("_MainTex", {_chosen, 1});
}

}  // namespace game::obstacles
