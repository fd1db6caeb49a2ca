/*
 * At start the renderer gets its own material, tiled in proportion to the object's local scale;
 * later scale changes have no effect.
 */
#include "game/fx/MaterialImageScaler.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace game::fx {

void MaterialImageScaler::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Error(engine::Cat("MaterialImageScaler on ", Object().Name(), " has no renderer"));
        return;
    }
    // The tiling is set on a new instance, leaving the renderer's previous material as it was.
    auto instance = std::make_shared<engine::Material>(renderer->GetMaterial());
    const engine::Vec3 scale = Object().LocalScale();
    // A base tiling of 1 by 2 at scale 3 by 4 becomes 3 by 8.
    instance->SetTextureScale("_MainTex", {_baseTiling.x * scale.x, _baseTiling.y * scale.y});
    _material = instance;
    renderer->SetMaterial(instance);
}

}  // namespace game::fx
