/*
 * Turns camera settings into projection and view matrices, converts points between world and
 * screen, and keeps the list of enabled cameras. The conversions build on FieldOfView() and
 * Aspect(), which are worked out on each call, so a change of target or screen size shows at once.
 * OnEnable() and OnDisable() maintain the shared list that Main() and SortedCameras() search.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/EnabledList.h"

namespace engine {
namespace {
// A function-local static is built on first use, so the list does not depend on the order in which
// other globals are initialised.
EnabledList<Camera>& List() {
    static EnabledList<Camera> list;
    return list;
}
constexpr float kMinFocalLength = 0.01f;  // millimetres; a zero focal length has no finite view
}  // namespace

// The result is the vertical angle in degrees. With vertical fit, a sensor height of 24 and focal
// length of 12 give atan(1) * 2 = 90. Otherwise the sensor width decides and is divided by the
// aspect: width 36, focal length 18 and aspect 2 give atan(0.5) * 2, about 53.1.
float Camera::FieldOfView() const {
    if (!usePhysicalProperties) return _fieldOfView;
    if (gateFit == GateFit::Vertical) return 2.0f * std::atan(sensorSize.y / (2.0f * _focalLength)) * kRad2Deg;
    const float halfWidth = sensorSize.x / (2.0f * _focalLength);
    return 2.0f * std::atan(halfWidth / Aspect()) * kRad2Deg;
}

void Camera::SetFieldOfView(float degrees) {
    // The clamp keeps the half-angle tangent above zero and finite, which the divisions below rely
    // on.
    _fieldOfView = std::clamp(degrees, 0.01f, 179.0f);
    if (!usePhysicalProperties) return;
    const float halfTan = std::tan(_fieldOfView * kDeg2Rad * 0.5f);
    // This inverts the formulas in FieldOfView(), so the getter gives the angle back while sensor,
    // fit and aspect stay the same.
    const float focal = gateFit == GateFit::Vertical ? sensorSize.y / (2.0f * halfTan) : sensorSize.x / (2.0f * halfTan * Aspect());
    _focalLength = std::max(focal, kMinFocalLength);
}

void Camera::SetFocalLength(float millimetres) { _focalLength = std::max(millimetres, kMinFocalLength); }

Vec2 Camera::PixelSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    // A target of zero height gets aspect 1 instead of a division by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Mat4 Camera::ProjectionMatrix() const { return Mat4::Perspective(FieldOfView(), Aspect(), nearClipPlane, farClipPlane); }

Mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Scale is fixed at one so that a scaled camera object does not distort the view.
    return Mat4::TRS(t.Position(), t.Rotation(), Vec3::One()).Inverse();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 view = WorldToCameraMatrix().MultiplyPoint(world);
    const Vec4 clip = ProjectionMatrix().Multiply({view.x, view.y, view.z, 1});
    const Vec2 size = PixelSize();
    // With w near zero the perspective divide would blow up, so the screen centre is returned,
    // still with the real view depth in z.
    if (std::fabs(clip.w) < 1e-7f) return {size.x * 0.5f, size.y * 0.5f, view.z};
    return {(clip.x / clip.w + 1.0f) * 0.5f * size.x, (clip.y / clip.w + 1.0f) * 0.5f * size.y, view.z};
}

// Here screen.z is the depth along the view axis, not the distance from the camera. At 200 by 100
// pixels and a 90 degree field of view, (200, 50, 10) has ndc (1, 0) and becomes (20, 0, 10) in
// view space.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 size = PixelSize();
    const float ndcX = size.x > 0 ? screen.x / size.x * 2.0f - 1.0f : 0.0f;
    const float ndcY = size.y > 0 ? screen.y / size.y * 2.0f - 1.0f : 0.0f;
    const float halfTan = std::tan(FieldOfView() * kDeg2Rad * 0.5f);
    const Vec3 view{ndcX * screen.z * halfTan * Aspect(), ndcY * screen.z * halfTan, screen.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * view;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // The ray starts on the near plane, and its direction is the offset from the camera to that
    // point, so nearClipPlane must not be zero.
    const Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vec3 direction = (origin - GetTransform().Position()).Normalized();
    return {origin, direction};
}

void Camera::OnEnable() { List().Add(*this, _slot); }
void Camera::OnDisable() { List().Remove(_slot); }

Camera* Camera::Main() {
    List().Compact([](Camera& c) -> ListSlot& { return c._slot; });
    for (const auto& c : List().Items()) {
        Camera* camera = c.Get();
        // With several tagged cameras, the first in list order is returned.
        if (camera && camera->Object().CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

void Camera::SortedCameras(std::vector<Camera*>& out) {
    out.clear();
    List().Compact([](Camera& c) -> ListSlot& { return c._slot; });
    for (const auto& c : List().Items()) {
        if (Camera* camera = c.Get()) out.push_back(camera);
    }
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer; there are only a few cameras.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // The strict comparison below keeps cameras of equal depth in list order: depths 1, 0, 1
        // become 0, 1, 1 with the two 1s unswapped.
        Camera* c = out[i];
        std::size_t j = i;
        for (; j > 0 && out[j - 1]->depth > c->depth; --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

}  // namespace engine
