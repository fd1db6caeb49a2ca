#pragma once
// Whether a reward screen's slot shows a product's 3D model as a player would see it: a picture in the
// slot, filmed by the slot's own camera, which draws the model's layer and has it in view.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "packages/screens/native-shop/NativeShopModelView.h"
#include "packages/screens/shop/Product.h"

namespace tests {

// "" when it does, else what is wrong. Call it once the slot has started (a frame after it showed).
inline std::string PreviewProblem(const engine::SceneObject* slot, const packages::screens::Product& product) {
    if (slot == nullptr) return "no preview slot";
    if (!slot->ActiveInHierarchy()) return "the slot is hidden";
    const auto* view = slot->GetComponent<packages::screens::nativeshop::NativeShopModelView>();
    const auto* picture = slot->GetComponent<engine::ui::RawImage>();
    const engine::Camera* camera = view ? view->ViewCamera() : nullptr;
    if (camera == nullptr || picture == nullptr) return "no view, camera or picture";
    if (!camera->Enabled() || !camera->Object().ActiveInHierarchy()) return "the camera is off";
    if (!camera->targetTexture || picture->texture != camera->targetTexture) return "the picture is not the camera's";
    const engine::SceneObject* spawn = view->spawn.Get();
    const engine::SceneObject* model = nullptr;
    int models = 0;
    for (int i = 0; spawn != nullptr && i < spawn->ChildCount(); ++i) {
        if (&spawn->Child(i) == &camera->Object()) continue;
        model = &spawn->Child(i);
        ++models;
    }
    if (models != 1) return "the view holds " + std::to_string(models) + " models";
    if (model->Name().rfind(product.Object3DName(), 0) != 0) return "the view holds " + model->Name();
    if (!camera->DrawsLayer(model->Layer())) return "the camera does not draw the model's layer";
    // In the view's own space: the model stands in front of the camera, within the framed height.
    const engine::Vec3 eye = spawn->InverseTransformPoint(camera->Object().Position());
    const engine::Vec3 forward = spawn->InverseTransformPoint(camera->Object().Position() + camera->Object().Forward()) - eye;
    const engine::Vec3 toModel = spawn->InverseTransformPoint(model->Position()) - eye;
    const float along = engine::Dot(toModel, forward) / engine::Dot(forward, forward);
    const engine::Vec3 aside = toModel - forward * along;
    if (along <= 0) return "the model is behind the camera";
    if (aside.Length() > 0.5f * view->viewHeight) return "the camera looks past the model";
    return "";
}

}  // namespace tests
