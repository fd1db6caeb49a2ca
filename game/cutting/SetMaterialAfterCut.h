#pragma once
// When an obstacle's last cube is cut, its mesh takes another material whose glow then fades out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/cutting/IAllCubesCut.h"

namespace engine {
class Renderer;
}

namespace game::level {

class SetMaterialAfterCut final : public engine::Behaviour, public IAllCubesCut {
public:
    static constexpr float FadeStep = 0.05f;
    static constexpr float FadeDoneSquaredDistance = 1e-10f;

    SetMaterialAfterCut() = default;
    SetMaterialAfterCut(engine::Ref<engine::Renderer> objectMesh, engine::MaterialPtr objectMaterial)
        : _objectMesh(std::move(objectMesh)), _objectmaterial(std::move(objectMaterial)) {}

    void FullyCut() override;

private:
    engine::Routine FadeEmission();

    engine::Ref<engine::Renderer> _objectMesh;
    engine::MaterialPtr _objectmaterial;
};

}  // namespace game::level
