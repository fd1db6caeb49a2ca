/*
 * Gives a shop cell a turning 3D picture by filming the product's model on a stage of its own, far
 * off in the world. The first SetModel call builds stage, camera and texture, and then the model
 * moves onto the stage. From there LateUpdate decides frame by frame whether the camera films, and
 * turns the model. The stage is no child of the cell, so OnDestroy has to remove it.
 */
#include "packages/screens/shop/ShelfCellPreview.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace packages::screens {

void ShelfCellPreview::SetModel(engine::SceneObject& model, int stageIndex) {
    _stageIndex = stageIndex;
    if (!_stage) {
        engine::SceneObject& stage = engine::CreateObject("ShelfPreview-" + std::to_string(stageIndex));
        // Stages stand 20 units apart along x, so index 3 lands at x = 5000 + 60 = 5060.
        stage.SetPosition(StageOrigin + engine::Vec3{StageSpacing * static_cast<float>(stageIndex), 0, 0});
        _stage = &stage;
        engine::SceneObject& eye = stage.CreateChild("PreviewCamera");
        eye.SetLocalPosition(cameraOffset);
        eye.LookAt(stage.Position());
        auto& camera = eye.AddComponent<engine::Camera>();
        _texture = std::make_shared<engine::RenderTexture>();
        _texture->width = textureSize;
        _texture->height = textureSize;
        camera.targetTexture = _texture;
        camera.clearFlags = engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = {0, 0, 0, 0};
        camera.SetFieldOfView(fieldOfView);
        camera.nearClipPlane = 0.1f;
        // 10 units: past the model about 4 units away, but short of the next stage at 20.
        camera.farClipPlane = StageSpacing / 2;
        camera.depth = -10;
        // Only the stage's layer: the copies are on the preview layer, which the level camera skips.
        camera.cullingMask = 1u << PreviewLayer;
        camera.SetEnabled(false);
        _camera = &camera;
        if (auto* picture = GetComponent<engine::ui::RawImage>()) {
            picture->texture = _texture;
            picture->SetEnabled(true);
        }
    }
    // The pose is read before the parent changes and written back afterwards, so the product's own
    // offset and turn count from the stage. The scale is multiplied: 1 becomes 100 with the
    // default stageScale.
    const engine::Vec3 position = model.LocalPosition();
    const engine::Quat rotation = model.LocalRotation();
    const engine::Vec3 scale = model.LocalScale();
    model.SetParent(_stage.Get(), false);
    model.SetLocalPosition(position);
    model.SetLocalRotation(rotation);
    model.SetLocalScale(scale * stageScale);
    _model = &model;
}

bool ShelfCellPreview::Filming() const { return _camera && _camera->Enabled(); }
bool ShelfCellPreview::HasPicture() const { return _camera != nullptr; }

void ShelfCellPreview::LateUpdate() {
    if (!_camera) return;
    bool onScreen = false;
    if (const auto* rect = GetComponent<engine::ui::RectTransform>()) {
        const engine::Rect area = rect->ScreenRect();
        onScreen = area.x + area.width > 0 && area.x < static_cast<float>(engine::Screen::Width()) && area.y + area.height > 0 &&
                   area.y < static_cast<float>(engine::Screen::Height());
    }
    // A slowly turning model reads as smooth at half the frame rate: the cells take turns.
    const bool film = onScreen && (engine::Time::FrameCount() + _stageIndex) % FilmEveryFrames == 0;
    // Index 3 films on odd frames and index 4 on even ones.
    if (_camera->Enabled() != film) _camera->SetEnabled(film);
    // The turn also runs on frames that are not filmed, which keeps the speed at turnSpeed.
    if (onScreen && _model) _model->Rotate({0, turnSpeed * engine::Time::DeltaTime(), 0});
}

void ShelfCellPreview::OnDisable() {
    if (_camera) _camera->SetEnabled(false);
}

void ShelfCellPreview::OnDestroy() {
    if (_stage) engine::World::Require().Destroy(*_stage);
}

}  // namespace packages::screens
