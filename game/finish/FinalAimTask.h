#pragma once
// The aim bar: an animator swings its handle left and right; a tap stops it, and the handle's distance
// from the centre sets the force of the final spin (100 in the centre, 0 at either end).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}  // namespace engine

namespace game::finish {

class FinalAimTask final : public engine::Behaviour {
public:
    static constexpr const char* SwingClipName = "AimSwing";

    void FinalTap();
    // 100 − |x| / max × 100: negative beyond either end.
    static float ForceAt(float handleX, float maxXPoint);

    float _maxXPoint = 400;
    engine::Ref<engine::ui::RectTransform> _handle;
};

}  // namespace game::finish
