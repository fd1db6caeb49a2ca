/*
 * Builds the stage once, on Start or on the first SpawnPoint call, and joins its camera to the raw
 * image through one shared render texture. The stage is created without this object as its parent,
 * so enabling, disabling and destroying have to be passed on to it by hand.
 */
#include "packages/character-shop/PreviewStage.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace packages::character_shop {

namespace {

// Stages stand in a row far below the level, each out of the others' view.
int NextSlot() {
    static int slot = 0;
    // Slots wrap after 4096, so the next stage would stand where the first did.
    return slot++ % 4096;
}

}  // namespace

void PreviewStage::SetPreviewLayer(engine::SceneObject& object) {
    object.SetLayer(PreviewLayer);
    // Reaches only the children present now; anything attached later needs another call.
    for (int i = 0; i < object.ChildCount(); ++i) SetPreviewLayer(object.Child(i));
}

void PreviewStage::Start() { Build(); }

engine::SceneObject& PreviewStage::SpawnPoint() {
    Build();
    return *_spawn;
}

void PreviewStage::Build() {
    if (_stage) return;
    const int slot = NextSlot();
    engine::SceneObject& stage = engine::CreateObject("PreviewStage");
    // 64 stages to a row, 100 apart: slot 70 is column 6, row 1, so x is 600 and y is -5100.
    stage.SetPosition({static_cast<float>(slot % 64) * 100.0f, -5000.0f - static_cast<float>(slot / 64) * 100.0f, 5000.0f});
    engine::SceneObject& spawn = stage.CreateChild("SpawnPoint");
    engine::SceneObject& eye = stage.CreateChild("PreviewCamera");
    eye.SetLocalPosition(lookAt + engine::Vec3{0, 0, -distance});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(fieldOfView);
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = distance + 20;
    camera.cullingMask = 1u << PreviewLayer;
    camera.backgroundColor = {0, 0, 0, 0};
    // After the level's camera, so the level's effects keep facing it.
    camera.depth = 10;
    camera.targetTexture = std::make_shared<engine::RenderTexture>(engine::RenderTexture{textureSize, textureSize});
    // OnEnable may have run before the camera existed, so the camera takes the object's present
    // state here.
    camera.SetEnabled(Object().ActiveInHierarchy());
    auto* image = GetComponent<engine::ui::RawImage>();
    if (!image) image = &Object().AddComponent<engine::ui::RawImage>();
    image->texture = camera.targetTexture;
    _stage = stage;
    _spawn = spawn;
}

engine::Camera* PreviewStage::StageCamera() const {
    engine::SceneObject* stage = _stage.Get();
    engine::SceneObject* eye = stage ? stage->FindChild("PreviewCamera") : nullptr;
    return eye ? eye->GetComponent<engine::Camera>() : nullptr;
}

void PreviewStage::OnEnable() {
    if (engine::Camera* camera = StageCamera()) camera->SetEnabled(true);
}

void PreviewStage::OnDisable() {
    if (engine::Camera* camera = StageCamera()) camera->SetEnabled(false);
}

void PreviewStage::OnDestroy() {
    if (engine::SceneObject* stage = _stage.Get()) engine::Destroy(*stage);
}

}  // namespace packages::character_shop
