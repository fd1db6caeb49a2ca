/*
 * Moves the camera rig a fixed fraction of the way to its goal on each LateUpdate, so it glides
 * instead of jumping. The goal is either the target itself or, in level play, a height halfway
 * between the target and the smoothed floor, held at the stop mark. Two routines work beside it:
 * FocalLength runs for as long as the rig does and eases the lens, and MoveHead carries the camera
 * head to a chosen point, one move at a time.
 */
#include "game/hero/CamMove.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/hero/Control.h"

namespace game::level {

namespace {

constexpr float kLookBlend = 0.15f;
constexpr float kLevelBlend = 0.05f;
constexpr float kFinishHeadBlend = 0.1f;
constexpr float kHeadSnapDistance = 0.9f;
constexpr engine::Vec3 kFinishLook{31, 48, -21};

// Normalised linear blend of two rotations, along the shorter way.
engine::Quat Nlerp(const engine::Quat& a, const engine::Quat& b, float t) {
    // A quaternion and its negative are the same rotation; a negative dot means the blend would
    // take the long way round, so b is flipped.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float sign = dot < 0 ? -1.0f : 1.0f;
    const engine::Quat blended{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                               a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t};
    return blended.Normalized();
}

}  // namespace

// Set in Awake so that Control can pick it up in its Start; Control sets its own Instance in Awake
// for the same reason.
void CamMove::Awake() { Instance = Self<CamMove>(); }

void CamMove::Start() {
    _speed = BasicSpeed;
    if (engine::Camera* main = engine::Camera::Main()) main->depthTexture = true;
    if (engine::SceneObject* stop = engine::FindWithTag("CameraTarget")) targetX = stop->Position().x;
    _targetCamView = _maxCamView;
    _hero = Control::Instance;
    StartRoutine(FocalLength());
}

void CamMove::LateUpdate() {
    engine::Transform* target = _target.Get();
    if (target == nullptr) return;
    const float f = engine::Clamp01(_speed);
    const engine::Vec3 targetPosition = target->Position();
    // Must come before the aim below, which reads this object's angles.
    if (engine::Transform* look = _lookTargetObject.Get()) look->LookAt(targetPosition);
    if (const Control* hero = _hero.Get()) targetY = engine::Lerp(targetY, hero->FloorY(), FloorFollow);

    engine::Transform& rig = Object();
    const engine::Vec3 position = rig.Position();
    engine::Vec3 goal{};
    engine::Camera* camera = _camera.Get();
    engine::Transform* cameraTransform = camera != nullptr ? &camera->Object() : nullptr;
    if (_lookAtHero) {
        if (cameraTransform != nullptr) {
            engine::Quat aim = engine::Quat::Euler(kFinishLook);
            if (!_finish && _lookTargetObject) {
                const engine::Vec3 euler = _lookTargetObject->LocalEulerAngles();
                // Roll is dropped, so the view stays upright while it follows the target.
                aim = engine::Quat::Euler(euler.x, euler.y, 0);
            }
            cameraTransform->SetLocalRotation(Nlerp(cameraTransform->LocalRotation(), aim, kLookBlend));
        }
        goal = {targetPosition.x, targetPosition.y, 0};
    } else {
        if (cameraTransform != nullptr) {
            cameraTransform->SetLocalRotation(
                Nlerp(cameraTransform->LocalRotation(), engine::Quat::Identity(), kLevelBlend));
        }
        // The mark is compared with the rig, not the target: once the rig has reached it, x stays
        // there however far the hero goes.
        const bool follow = targetX == NoStopMark || position.x < targetX;
        goal = {follow ? targetPosition.x : targetX, (targetY + targetPosition.y) * 0.5f, 0};
    }
    // At the basic speed of 0.38 a gap of 10 closes by 3.8 in one call, and the next gap is 6.2.
    rig.SetPosition(position + (goal - position) * f);

    if (_finish && _camHead && _finishCameraPoint) {
        _camHead->SetLocalPosition(
            engine::Lerp(_camHead->LocalPosition(), _finishCameraPoint->LocalPosition(), kFinishHeadBlend));
    }
}

engine::Routine CamMove::FocalLength() {
    bool first = true;
    for (;;) {
        co_await engine::EndOfFrame();
        // Eases twice: the wanted view returns to the maximum, and the lens chases the wanted
        // view. From 40 with a maximum of 50, the wanted view becomes 40.8 after one frame.
        if (!first) _targetCamView = engine::Lerp(_targetCamView, _maxCamView, ViewEase);
        first = false;
        if (engine::Camera* camera = _camera.Get()) {
            camera->SetFocalLength(engine::Lerp(camera->FocalLength(), _targetCamView, ViewEase));
        }
    }
}

void CamMove::ChangeCameraSizewholeCutting(float power, bool perfect) {
    const float floor = _minCamView * (perfect ? PerfectFloorFactor : 1.0f);
    // A cut that would reach the floor is dropped whole, not shortened. At 36 with a power of 4
    // the result is 32: refused against the plain floor of 35, accepted against the perfect one of
    // 31.5.
    if (_targetCamView - power > floor) _targetCamView -= power;
}

void CamMove::SetFinishPosition() {
    _lookAtHero = true;
    _finish = true;
    _target = _sward;
}

void CamMove::SetAbyssCameraPosition() { StartHeadMove(_abyssFinishPoint, 0.03f); }

void CamMove::SetAbyssCameraPosition2() {
    _lookAtHero = true;
    StartHeadMove(_abyssFinishPoint2, 0.01f);
}

void CamMove::SetDrumCameraPosition() { StartHeadMove(_drumFinishPoint, 0.03f); }

void CamMove::StartHeadMove(const engine::Ref<engine::SceneObject>& point, float fraction) {
    // Two moves running together would pull the head towards different points.
    if (_replaceCor) StopRoutine(_replaceCor);
    _replaceCor = StartRoutine(MoveHead(point, fraction));
}

engine::Routine CamMove::MoveHead(engine::Ref<engine::SceneObject> point, float fraction) {
    const float s = engine::Clamp01(fraction);
    while (_camHead && point) {
        const engine::Vec3 goal = point->LocalPosition();
        // Each step covers only a fraction of what is left and would never quite arrive, so the
        // last 0.9 is a snap.
        if (engine::Distance(_camHead->LocalPosition(), goal) < kHeadSnapDistance) {
            _camHead->SetLocalPosition(goal);
            co_return;
        }
        co_await engine::NextFixedStep();
        // Either object may have been destroyed during the wait.
        if (!_camHead || !point) co_return;
        _camHead->SetLocalPosition(engine::Lerp(_camHead->LocalPosition(), point->LocalPosition(), s));
    }
}

}  // namespace game::level
