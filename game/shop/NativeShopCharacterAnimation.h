#pragma once
// A figure on the shop stage that bobs 4 units up and down along its curve, 2 s a leg, once its authored
// event starts it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/animation/AnimationCurve.h"

namespace game::shop {

class NativeShopCharacterAnimation final : public engine::Behaviour {
public:
    static constexpr float LegHeight = 4.0f;

    void OnStart();

    bool Bobbing() const { return _bobbing; }
    int Direction() const { return direction; }

    // Set by the segment template.
    engine::AnimationCurve<float> _moveAnimationCurve;

private:
    engine::Routine Bob();

    engine::Vec3 _startPosition{};
    engine::Vec3 _endPosition{};
    int direction = 1;
    bool _bobbing = false;
};

}  // namespace game::shop
