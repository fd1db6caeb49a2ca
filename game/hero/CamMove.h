/*
 * Declares the rig's tuning values, its scene references and the switches that other code flips to
 * change the view. Calls from outside mostly change state, such as the target, the speed or the
 * wanted focal length, and LateUpdate and the routines carry it out over the following frames.
 */
#pragma once
// The camera rig "CameraHolder": glides after its target, keeps its height between the hero and a
// slowly smoothed floor height, stops at a camera stop mark, widens the view on cuts and eases back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
}

namespace game::level {

class Control;

class CamMove final : public engine::Behaviour {
public:
    static constexpr float BasicSpeed = 0.38f;
    // Stands for "no stop" in targetX, so a real mark at exactly this x would be ignored.
    static constexpr float NoStopMark = -1000.0f;
    static constexpr float FloorFollow = 0.01f;
    static constexpr float ViewEase = 0.08f;
    static constexpr float PerfectFloorFactor = 0.9f;

    static inline engine::Ref<CamMove> Instance;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void ChangeCameraSizewholeCutting(float power, bool perfect);
    void SetAbyssCameraPosition();
    void SetAbyssCameraPosition2();
    void SetDrumCameraPosition();
    void SetFinishPosition();
    void LookAtHero(bool isLook) { _lookAtHero = isLook; }
    // Clamped to 0..1 where it is used: 0 holds the rig still, 1 puts it on its goal at once.
    // Start sets the basic speed again, so an earlier value is lost.
    void SetSpeed(float value) { _speed = value; }
    void ResetSpeed() { _speed = BasicSpeed; }

    engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(engine::Ref<engine::Transform> target) { _target = std::move(target); }
    float TargetX() const { return targetX; }
    float TargetCamView() const { return _targetCamView; }
    float TargetY() const { return targetY; }

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _sward;
    float _speed = BasicSpeed;
    float _maxCamView = 50;
    float _minCamView = 35;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _lookTargetObject;
    engine::Ref<engine::SceneObject> _finishCameraPoint;
    engine::Ref<engine::SceneObject> _abyssFinishPoint;
    engine::Ref<engine::SceneObject> _abyssFinishPoint2;
    engine::Ref<engine::SceneObject> _drumFinishPoint;
    engine::Ref<engine::SceneObject> _camHead;
    // Control clears this whenever its probe finds a floor, so a value set here lasts only while
    // no floor is found.
    bool _lookAtHero = false;
    bool _finish = false;

private:
    engine::Routine FocalLength();
    engine::Routine MoveHead(engine::Ref<engine::SceneObject> point, float fraction);
    void StartHeadMove(const engine::Ref<engine::SceneObject>& point, float fraction);

    // The view the lens is heading for, not the one it has; cuts lower it and FocalLength raises
    // it again.
    float _targetCamView = 50;
    engine::RoutineHandle _replaceCor;
    engine::Ref<Control> _hero;
    // Trails the hero's floor height by one hundredth of the gap per frame, so a sudden change of
    // floor does not jolt the view.
    float targetY = 0;
    float targetX = NoStopMark;
};

}  // namespace game::level
