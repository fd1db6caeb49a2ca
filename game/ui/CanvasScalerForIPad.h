#pragma once
// On a canvas: on a tablet the layout is scaled from a wide reference and matched by height, so the
// screens keep their proportions on a near-square display.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::ui {

class CanvasScalerForIPad final : public engine::Behaviour {
public:
    static constexpr float X = 2224;
    static constexpr float Y = 1668;

    void Awake() override;
};

}  // namespace game::ui
