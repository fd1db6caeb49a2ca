#pragma once
// A ball that flies along authored points, every fifth one, moved kinematically each physics step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace game::fx {

class BallFlight final : public engine::Behaviour {
public:
    static constexpr int PointStride = 5;
    static constexpr float MaxStep = 3.0f;
    static constexpr float Arrival = 0.1f;

    void ThrowBall();
    void ThrowBallWithoutPhysics();

    engine::Ref<engine::SceneObject> _ball;
    std::vector<engine::Vec3> _flightPoints;

private:
    engine::Routine Flight();
};

}  // namespace game::fx
