#pragma once
// A result bar that fills to a random percentage over 101 physics steps, counting in its text and
// lighting its stars evenly along the way.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace packages::screens {

class StarProgress;

class PercentResultShowing final : public engine::Behaviour {
public:
    static constexpr const char* PercentResultFilling = "PercentResultFilling";
    static constexpr const char* TextContainer = "TextContainer";
    static constexpr const char* TextProgress = "TextProgress";
    static constexpr const char* Stars = "Stars";
    static constexpr int Steps = 101;

    void Start() override;

    // Steps between two stars for a percentage over a number of stars; 0 when there are no stars.
    static float StepsOnStar(int percent, int stars);
    // Whether step i lights a star.
    static bool LightsStar(int step, float stepsOnStar);
    int Percent() const { return _percent; }
    bool Done() const { return _done; }

    // Set by the scene; the percentage is drawn from both ends inclusive.
    int percentMax = 100;
    int percentMin = 0;

private:
    engine::Routine Show();

    engine::Ref<engine::ui::Image> _progressStarImage;
    engine::Ref<StarProgress> _starProgress;
    engine::Ref<engine::ui::Text> _textProgress;
    int _percent = 0;
    bool _done = false;
};

}  // namespace packages::screens
