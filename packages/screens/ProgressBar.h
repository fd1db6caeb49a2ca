#pragma once
// A bar of equal segments: the authored "MainSlider" is segment 0, the others are copies made once.
// A value of 1.5 over three segments fills the first, half the second and none of the third.
#include <vector>

#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace engine::ui {
class RectTransform;
class Slider;
}

namespace packages::screens {

class ProgressBar : public BaseScreenController {
public:
    static constexpr const char* MainSliderName = "MainSlider";
    float _maxWidth = 300;

    // The bar needs no store or loader; it only collects its main slider, the first time.
    void OnEnable() override;

    void SetSliderCount(int count);
    void UpdateProgressValue(float newValue);
    float GetСurrentValue() const { return _barValue; }
    int Count() const { return _barCount; }

    std::vector<engine::Ref<engine::ui::RectTransform>> RectSlidersList;
    std::vector<engine::Ref<engine::ui::Slider>> SlidersList;

private:
    engine::Ref<engine::ui::RectTransform> _mainSlider;
    int _barCount = 0;
    float _barValue = 0;
    bool _barCountSet = false;
    bool _mainCollected = false;
};

}  // namespace packages::screens
