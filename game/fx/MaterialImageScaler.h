#pragma once
// Keeps a ground piece's texture tiling in step with its length: tiling = base tiling × local scale.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace game::fx {

class MaterialImageScaler final : public engine::Behaviour {
public:
    void Start() override;
    const engine::MaterialPtr& AppliedMaterial() const { return _material; }

    // Set by the content for its texture.
    engine::Vec2 _baseTiling{-0.05f, 0};

private:
    engine::MaterialPtr _material;
};

}  // namespace game::fx
