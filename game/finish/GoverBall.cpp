/*
 * Turns one touch on the tee into the ball's flight. OnTriggerEnter picks the speed by what
 * touched it, and Launch latches, frees the ball, sets its velocity and then tells the listeners
 * of launched.
 */
#include "game/finish/GoverBall.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"

namespace game::finish {

namespace {
constexpr float kLaunchAngle = 0.785398f;  // 45°, the farthest flight
}

// With the default fields, 20 rad/s at 5 units gives 50, while 10 rad/s at 4 units gives 20,
// raised to 28. The sign of the spin is dropped.
float GoverBall::LaunchSpeed(float angularSpeed, float reach) const {
    return std::clamp(std::abs(angularSpeed) * reach * _strike, _minSpeed, _maxSpeed);
}

void GoverBall::OnTriggerEnter(engine::Collider& other) {
    if (_launched || !_ball) return;
    const engine::SceneObject& object = other.Object();
    // The collider may sit on the blade itself or on a direct child of it.
    const engine::SceneObject* root = object.GetComponent<level::Stick>() != nullptr ? &object : object.Parent();
    if (const auto* stick = root != nullptr ? root->GetComponent<level::Stick>() : nullptr) {
        const engine::RigidBody& body = stick->Rigidbody();
        if (body.IsKinematic()) return;  // a blade still growing does not strike
        const float reach = engine::Distance(root->Position(), _ball->Object().Position());
        Launch(LaunchSpeed(body.AngularVelocity().z, reach));
    } else if (object.GetComponent<level::Control>() != nullptr) {
        Launch(_minSpeed);
    }
}

void GoverBall::Launch(float speed) {
    _launched = true;
    _ball->SetKinematic(false);
    _ball->SetVelocity({std::cos(kLaunchAngle) * speed, std::sin(kLaunchAngle) * speed, 0});
    launched.Invoke(_ball->Object());
}

}  // namespace game::finish
