#pragma once
// The dimmer behind a pop-up: its first child's image fades in when enabled and out on Disappear,
// after which the dimmer's own object is deactivated.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace packages::screens {

class DarkBackground final : public engine::Behaviour {
public:
    // Authored values; the loader refuses a speed of 0 or less and a target alpha of 1 or more.
    float _maxAlpha = 0.6f;
    float _dimmingSpeed = 0.06f;
    engine::Color _color = engine::Color::White();

    void OnEnable() override;
    void Disappear();
    engine::Routine FadeOut();

private:
    engine::Routine FadeIn();
    // Enough steps for the smallest speed the loader accepts, so a fade always ends.
    static constexpr int MaxFadeSteps = 1000;

    engine::Ref<engine::ui::Image> _backGroundImage;
};

}  // namespace packages::screens
