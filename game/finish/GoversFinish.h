#pragma once
// The govers and circle finish: once the ball is launched the camera leaves the hero and follows it
// until it reaches a ring.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::finish {

class GoversFinish final : public engine::Behaviour {
public:
    static constexpr float Follow = 0.1f;

    void Start() override;
    void Update() override;

    void SetNewCameraCondition(engine::Transform& ball);
    void SetFinished(bool finished) { _finished = finished; }
    bool Following() const { return _cameraObj && !_finished; }

    engine::Ref<engine::Transform> _circleStand;

private:
    engine::Ref<engine::SceneObject> _cameraObj;
    engine::Ref<engine::Transform> _target;
    bool _finished = false;
};

}  // namespace game::finish
