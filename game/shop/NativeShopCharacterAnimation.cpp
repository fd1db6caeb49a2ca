/*
 * Moves the object between two heights in an endless routine. OnStart fixes the first leg from the
 * current position, and Bob then derives each next leg from where the last one ended.
 */
#include "game/shop/NativeShopCharacterAnimation.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game::shop {

void NativeShopCharacterAnimation::OnStart() {
    // A second start would run two bobbing routines against each other.
    if (_bobbing) return;
    _bobbing = true;
    _startPosition = Object().Position();
    _endPosition = _startPosition + engine::Vec3{0, LegHeight * static_cast<float>(direction), 0};
    StartRoutine(Bob());
}

engine::Routine NativeShopCharacterAnimation::Bob() {
    for (;;) {
        float t = 0;
        while (t < 1) {
            // t grows by 0.5 a second, so it passes 1 after 2 s.
            t += engine::Time::DeltaTime() * 0.5f;
            const float along = std::clamp(_moveAnimationCurve.Evaluate(t), 0.0f, 1.0f);
            Object().SetPosition(_startPosition + (_endPosition - _startPosition) * along);
            co_await engine::NextFrame();
        }
        // Lands exactly on the end whatever the curve gives, so legs do not drift: y 0 to 4, then
        // 4 back to 0.
        Object().SetPosition(_endPosition);
        direction = -direction;
        _startPosition = Object().Position();
        _endPosition = _startPosition + engine::Vec3{0, LegHeight * static_cast<float>(direction), 0};
    }
}

}  // namespace game::shop
