#pragma once
// A 3D stage far from the level for one preview in the shop's interface: a camera that draws only the
// preview layer looks at what stands on the stage's spawn point and renders it into a texture, which
// the raw image on this object shows. The camera runs only while this object is shown.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
}

namespace packages::character_shop {

class PreviewStage final : public engine::Behaviour {
public:
    static constexpr int PreviewLayer = 5;

    int textureSize = 256;
    // Where, from the spawn point, the camera looks and how far from there it stands (in front, −z).
    engine::Vec3 lookAt{0, 0, 0};
    float distance = 8;
    float fieldOfView = 30;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The stage is made on first use, once the authored fields are set.
    engine::SceneObject& SpawnPoint();
    engine::Camera* StageCamera() const;

    // Puts an object and everything under it on the preview layer.
    static void SetPreviewLayer(engine::SceneObject& object);

private:
    void Build();

    engine::Ref<engine::SceneObject> _stage;
    engine::Ref<engine::SceneObject> _spawn;
};

}  // namespace packages::character_shop
