/*
 * Fades an overlay by stepping its image's alpha in routines. OnEnable finds the image and starts
 * FadeIn; Disappear starts FadeOut, which begins from whatever alpha the image has by then.
 */
#include "packages/screens/DarkBackground.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace packages::screens {

void DarkBackground::OnEnable() {
    _backGroundImage = Object().ChildCount() > 0 ? Object().Child(0).GetComponent<engine::ui::Image>() : nullptr;
    auto* image = _backGroundImage.Get();
    if (image == nullptr) {
        engine::Log::Error("Background image are not found");
        return;
    }
    // FadeIn starts from the image's current alpha, so it must be cleared first or a second
    // showing would begin already dimmed.
    image->color = {_color.r, _color.g, _color.b, 0};
    StartRoutine(FadeIn());
}

void DarkBackground::Disappear() { StartRoutine(FadeOut()); }

engine::Routine DarkBackground::FadeIn() {
    auto* image = _backGroundImage.Get();
    if (image == nullptr) co_return;
    float a = image->color.a;
    image->Object().SetActive(true);
    for (int step = 0; step < MaxFadeSteps && _dimmingSpeed > 0; ++step) {
        image = _backGroundImage.Get();
        // The test comes before the step, so the alpha ends just above the target: with a speed of
        // 0.06 and a target of 0.5 it stops at 0.54.
        if (image == nullptr || image->color.a > _maxAlpha) break;
        a += _dimmingSpeed;
        image->color = {_color.r, _color.g, _color.b, a};
        co_await engine::Seconds(0.01);
    }
}

engine::Routine DarkBackground::FadeOut() {
    auto* image = _backGroundImage.Get();
    if (image == nullptr) co_return;
    float a = image->color.a;
    image->Object().SetActive(true);
    for (int step = 0; step < MaxFadeSteps && _dimmingSpeed > 0; ++step) {
        // Fetched again after each wait, since the image may have gone in the meantime.
        image = _backGroundImage.Get();
        if (image == nullptr || image->color.a <= 0) break;
        image->color = {_color.r, _color.g, _color.b, a};
        a -= _dimmingSpeed;
        co_await engine::NextFixedStep();
    }
    Object().SetActive(false);
}

}  // namespace packages::screens
