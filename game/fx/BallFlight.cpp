/*
 * Both throw methods start the same flight, which makes the ball kinematic and steps it from point
 * to point. _ball must be set beforehand.
 */
#include "game/fx/BallFlight.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"

namespace game::fx {

void BallFlight::ThrowBall() { StartRoutine(Flight()); }
void BallFlight::ThrowBallWithoutPhysics() { StartRoutine(Flight()); }

engine::Routine BallFlight::Flight() {
    engine::SceneObject& ball = *_ball;
    // Targets are compared with local positions, so the ball goes directly under its root, free of
    // any parents between.
    if (engine::SceneObject& root = ball.Root(); &root != &ball) ball.SetParent(&root);
    if (auto* body = ball.GetComponent<engine::RigidBody>()) body->SetKinematic(true);
    // With 12 points, indices 0, 5 and 10 are visited and the last is skipped.
    for (std::size_t i = 0; i < _flightPoints.size(); i += PointStride) {
        const engine::Vec3 target = _flightPoints[i];
        while (engine::Distance(_ball->LocalPosition(), target) > Arrival) {
            co_await engine::NextFixedStep();
            if (!_ball) co_return;
            _ball->SetLocalPosition(engine::MoveTowards(_ball->LocalPosition(), target, MaxStep));
        }
    }
}

}  // namespace game::fx
