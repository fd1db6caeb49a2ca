/*
 * Draws a percentage at start, then lets one routine move the bar, the number and the stars
 * together, a hundredth of the percentage at each step. A missing part is passed over wherever it
 * is used, so the others still run. The star count is read once as the routine begins, so
 * StarProgress must have gathered its children by then.
 */
#include "packages/screens/final/PercentResultShowing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/screens/final/StarProgress.h"

namespace packages::screens {

float PercentResultShowing::StepsOnStar(int percent, int stars) {
    if (stars <= 0) return 0;
    const float tick = static_cast<float>(percent) / 100.0f;
    // A percentage of 0 never moves the bar: only the first star lights.
    if (tick <= 0) return static_cast<float>(Steps);
    // The division of 100 by the stars is whole: 3 stars at 60 percent give 33 / 0.6, about 55
    // steps, so steps 0 and 55 light a star and the third stays dark.
    return static_cast<float>(100 / stars) / tick;
}

// The spacing is seldom a whole number, so a remainder below 1 picks the first step at or past
// each multiple. A spacing of 47.14 lights steps 0, 48 and 95.
bool PercentResultShowing::LightsStar(int step, float stepsOnStar) {
    if (!(stepsOnStar > 0)) return false;
    return std::fabs(std::fmod(static_cast<float>(step), stepsOnStar)) < 1;
}

void PercentResultShowing::Start() {
    engine::SceneObject* filling = Object().FindChild(PercentResultFilling);
    engine::SceneObject* stars = Object().FindChild(Stars);
    engine::SceneObject* container = Object().FindChild(TextContainer);
    engine::SceneObject* text = container ? container->FindChild(TextProgress) : nullptr;
    _progressStarImage = filling ? filling->GetComponent<engine::ui::Image>() : nullptr;
    _starProgress = stars ? stars->GetComponent<StarProgress>() : nullptr;
    _textProgress = text ? text->GetComponent<engine::ui::Text>() : nullptr;
    if (!_progressStarImage || !_textProgress) {
        engine::Log::Error(engine::Cat("PercentResultShowing: ", Object().Name(), " lacks its filling or its text"));
    }
    if (auto* image = _progressStarImage.Get()) image->SetFillAmount(0);
    if (auto* label = _textProgress.Get()) label->SetText("0");
    // The scene may give the ends swapped or outside 0 to 100; both are put in order and in range
    // before the draw.
    const int low = std::clamp(std::min(percentMin, percentMax), 0, 100);
    const int high = std::clamp(std::max(percentMin, percentMax), 0, 100);
    _percent = engine::Random::Range(low, high + 1);
    StartRoutine(Show());
}

engine::Routine PercentResultShowing::Show() {
    const float tick = static_cast<float>(_percent) / 100.0f;
    const StarProgress* starsAtStart = _starProgress.Get();
    const float stepsOnStar = StepsOnStar(_percent, starsAtStart ? starsAtStart->StarsCount() : 0);
    float progress = 0;
    co_await engine::Seconds(0.5);
    for (int i = 0; i < Steps; ++i) {
        progress += tick;
        if (LightsStar(i, stepsOnStar)) {
            if (auto* stars = _starProgress.Get()) stars->SetActiveNextStar();
        }
        if (auto* image = _progressStarImage.Get()) image->SetFillAmount(image->FillAmount() + tick * 0.01f);
        // 101 ticks overshoot the percentage by one tick: the count stops at it.
        if (auto* label = _textProgress.Get()) label->SetText(std::to_string(std::min(static_cast<int>(progress), _percent)));
        co_await engine::NextFixedStep();
    }
    // The bar has gained one tick too many: at 60 percent, 101 steps of 0.006 make 0.606, which is
    // set back to 0.6 here.
    if (auto* image = _progressStarImage.Get()) image->SetFillAmount(0.01f * static_cast<float>(_percent));
    if (auto* label = _textProgress.Get()) label->SetText(std::to_string(_percent));
    _done = true;
}

}  // namespace packages::screens
