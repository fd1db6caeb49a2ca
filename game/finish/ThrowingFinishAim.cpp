/*
 * The angle of a swinging arrow becomes a power factor that is delivered once. ActivePanel shows
 * the panel and runs the animator; AimClicked stops it, reads the angle, tells the finale and
 * destroys the panel, so SetThrowingFinish has to be called before the tap.
 */
#include "game/finish/ThrowingFinishAim.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/animation/Animator.h"
#include "game/finish/AimPanel.h"

namespace game::finish {

void ThrowingFinishAim::Awake() { _arrowAnimator = GetComponent<engine::Animator>(); }

void ThrowingFinishAim::Start() {
    if (!_arrowAnimator) _arrowAnimator = GetComponent<engine::Animator>();
}

void ThrowingFinishAim::ActivePanel() {
    _active = true;
    Object().SetActive(true);
    if (!_arrowAnimator) _arrowAnimator = GetComponent<engine::Animator>();
    if (auto* animator = _arrowAnimator.Get()) animator->SetEnabled(true);
}

float ThrowingFinishAim::PowerKfAt(float z) {
    // Readings above 60 are treated as turns the other way: 330 becomes -30, which gives 1 - 30/60
    // = 0.5, the same as a reading of 30.
    if (z > WorstAngle) z -= 360;
    const float kf = std::abs(1 - std::abs(z - _perfectAngle) / WorstAngle);
    return kf > 1 ? 0 : kf;
}

float ThrowingFinishAim::FindPowerKf() const {
    return PowerKfAt(_arrowObject ? _arrowObject->LocalEulerAngles().z : _perfectAngle);
}

void ThrowingFinishAim::AimClicked() {
    if (!_active) return;
    _active = false;
    if (auto* animator = _arrowAnimator.Get()) animator->SetEnabled(false);
    const float kf = FindPowerKf();
    // The cast goes sideways from the component to its AimPanel base; a missing finale gives null
    // and no call.
    if (auto* finish = dynamic_cast<AimPanel*>(_throwingFinish.Get())) finish->AimSet(kf);
    engine::Destroy(Object());
}

ThrowingFinishAim* FindAimPanel() {
    engine::SceneObject* object = engine::Find(ThrowingFinishAim::ObjectName, true);
    return object != nullptr ? object->GetComponent<ThrowingFinishAim>() : nullptr;
}

}  // namespace game::finish
