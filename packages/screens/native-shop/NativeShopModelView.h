#pragma once
// Shows the 3D models copied under a point of the interface (a child of this object): the point is moved
// to a place of its own far from the level and shrunk to world size, and a camera of its own draws what
// stands there into the picture of this object's raw image (added when it has none), framing
// `viewHeight` units around `lookAt` (in the point's space, which is in interface units).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
struct RenderTexture;
}  // namespace engine

namespace packages::screens::nativeshop {

class NativeShopModelView final : public engine::Behaviour {
public:
    static constexpr float CameraDistance = 900.0f;  // in the point's space
    // Interface units to world units: the scene's fog would swallow models seen from hundreds of units.
    static constexpr float StageScale = 0.01f;
    static constexpr int PicturePixels = 320;

    void Start() override;

    engine::Camera* ViewCamera() const { return _camera.Get(); }

    // Set by the layout: the point the models are copied under (this object when empty, unshrunk).
    engine::Ref<engine::SceneObject> spawn;
    engine::Vec3 lookAt{0, 200, 0};
    float viewHeight = 420;
    float aspect = 1;  // width over height of the picture

private:
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<engine::RenderTexture> _picture;
};

}  // namespace packages::screens::nativeshop
