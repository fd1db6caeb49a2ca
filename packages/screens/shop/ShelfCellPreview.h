#pragma once
// A cell's 3D preview: the product's model on a small stage far from the level, filmed by its own camera
// into a picture the cell shows. The camera runs only while the cell is owned and on screen.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
struct RenderTexture;
}  // namespace engine

namespace packages::screens {

class ShelfCellPreview final : public engine::Behaviour {
public:
    static constexpr float StageSpacing = 20;
    static constexpr int PreviewLayer = 5;
    static constexpr int FilmEveryFrames = 2;
    static constexpr engine::Vec3 StageOrigin{5000, -5000, 0};

    // Takes the model copy onto stage `stageIndex`; the stage goes with this component.
    void SetModel(engine::SceneObject& model, int stageIndex);
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Filming in this frame (every second frame while the cell is on screen).
    bool Filming() const;
    bool HasPicture() const;
    engine::SceneObject* Stage() const { return _stage.Get(); }

    float stageScale = 100;
    float turnSpeed = 30;  // degrees per second: the model turns slowly on its stage
    engine::Vec3 cameraOffset{0, 0.2f, -4};
    float fieldOfView = 40;
    int textureSize = 256;

private:
    engine::Ref<engine::SceneObject> _stage;
    engine::Ref<engine::SceneObject> _model;
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<engine::RenderTexture> _texture;
    int _stageIndex = 0;
};

}  // namespace packages::screens
