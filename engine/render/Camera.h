#pragma once
// A perspective camera: field of view given directly or by a physical focal length and sensor size.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/render/Overlay.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
// Which sensor side fills the screen when the physical model is used.
enum class GateFit { Horizontal, Vertical };

// An off-screen picture a camera renders into; its texture can be shown by the overlay (UI previews).
struct RenderTexture {
    int width = 256;
    int height = 256;
    TextureId texture = 0;  // set by the render device once it made the target
    // What the picture in it shows, kept by the render system (see PictureSignature).
    std::uint64_t drawnSignature = 0;
    TextureId drawnTexture = 0;
};

class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Vertical field of view in degrees; with physical properties it follows the focal length.
    float FieldOfView() const;
    void SetFieldOfView(float degrees);
    bool usePhysicalProperties = false;
    float FocalLength() const { return _focalLength; }
    void SetFocalLength(float millimetres);
    Vec2 sensorSize{36, 24};  // millimetres
    GateFit gateFit = GateFit::Horizontal;

    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;               // cameras draw in increasing depth
    bool depthTexture = false;     // asks the device to keep a depth texture of this camera
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen
    // The layers this camera draws, one bit per layer (bit n = layer n); all by default.
    std::uint32_t cullingMask = ~0u;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

    // The size being rendered to in pixels: the target texture's, else the screen's.
    Vec2 PixelSize() const;
    float Aspect() const;

    Mat4 ProjectionMatrix() const;
    Mat4 WorldToCameraMatrix() const;  // the view matrix, without the object's scale
    Mat4 ViewProjection() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // Screen points are pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();
    // Enabled cameras, sorted by depth (stable), for the render system.
    static void SortedCameras(std::vector<Camera*>& out);

private:
    float _fieldOfView = 60;
    float _focalLength = 50;
    ListSlot _slot;
};

}  // namespace engine
