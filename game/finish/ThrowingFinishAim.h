#pragma once
// The shared aim panel on "FinishAimPanel": once a finale activates it, an animator swings its arrow
// left and right; one tap stops it and hands the arrow's power factor (1 straight up, 0 at ±60°) to
// that finale, then the panel goes away. Hidden until activated, and taps before then do nothing.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
}

namespace game::finish {

class ThrowingFinishAim final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "FinishAimPanel";
    static constexpr float _perfectAngle = 0;
    static constexpr float WorstAngle = 60;

    void Awake() override;
    void Start() override;

    void ActivePanel();
    void AimClicked();
    float FindPowerKf() const;
    // The factor of an arrow whose local z angle reads `zDegrees` (0 to 360).
    static float PowerKfAt(float zDegrees);

    bool Active() const { return _active; }
    // The finale to notify: a component that is an AimPanel.
    void SetThrowingFinish(engine::Component& finish) { _throwingFinish = &finish; }

    engine::Ref<engine::Transform> _arrowObject;

private:
    engine::Ref<engine::Animator> _arrowAnimator;
    engine::Ref<engine::Component> _throwingFinish;
    bool _active = false;
};

// The panel of the scene, active or not.
ThrowingFinishAim* FindAimPanel();

}  // namespace game::finish
