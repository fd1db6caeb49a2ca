#include "packages/screens/native-shop/NativeShopModelView.h"

#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "packages/screens/native-shop/NativeShopLookups.h"

namespace packages::screens::nativeshop {

namespace {

// Each view stands in a place of its own, far below and away from any level, so no view sees another's
// models or the level.
engine::Vec3 NextPlace() {
    static int count = 0;
    const int k = count++ % 4096;
    return {100000.0f + static_cast<float>(k % 64) * 4000.0f, -100000.0f - static_cast<float>(k / 64) * 4000.0f, 0};
}

}  // namespace

void NativeShopModelView::Start() {
    engine::SceneObject& point = spawn ? *spawn : Object();
    point.SetLocalPosition(NextPlace());
    // This object's own scale sizes its picture in the interface, so only a point of its own shrinks.
    const float scale = &point == &Object() ? 1.0f : StageScale;
    point.SetLocalScale({scale, scale, scale});
    engine::SceneObject& eye = point.CreateChild("ModelCamera");
    eye.SetLocalPosition({lookAt.x, lookAt.y, lookAt.z - CameraDistance});
    auto& camera = eye.AddComponent<engine::Camera>();
    const float halfAngle = std::atan(viewHeight * 0.5f / CameraDistance);
    camera.SetFieldOfView(2.0f * halfAngle * 180.0f / std::numbers::pi_v<float>);
    camera.nearClipPlane = CameraDistance * scale * 0.25f;
    camera.farClipPlane = CameraDistance * scale * 2.0f;
    camera.backgroundColor = {0, 0, 0, 0};
    camera.depth = -10;
    camera.cullingMask = 1u << InterfaceLayer;  // the model copies only, whatever else stands in view
    _picture = std::make_shared<engine::RenderTexture>();
    _picture->height = PicturePixels;
    _picture->width = static_cast<int>(static_cast<float>(PicturePixels) * aspect);
    camera.targetTexture = _picture;
    _camera = camera;
    auto* image = GetComponent<engine::ui::RawImage>();
    if (image == nullptr) image = &Object().AddComponent<engine::ui::RawImage>();
    image->texture = _picture;
    image->raycastTarget = false;  // the buttons over the picture take the presses
}

}  // namespace packages::screens::nativeshop
