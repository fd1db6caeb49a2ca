/*
 * Splits a bar of _maxWidth into equal segments and spreads a value over them, one unit to a
 * segment. OnEnable has to collect the main slider before SetSliderCount can copy it. The two
 * lists run in parallel: index i is the same segment in both.
 */
#include "packages/screens/ProgressBar.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace packages::screens {

void ProgressBar::OnEnable() {
    // Enabling again would otherwise list the main slider twice and shift the segments.
    if (_mainCollected) return;
    _mainCollected = true;
    engine::SceneObject& main = GetElement(MainSliderName);
    _mainSlider = main.GetComponent<engine::ui::RectTransform>();
    RectSlidersList.push_back(_mainSlider);
    SlidersList.push_back(main.GetComponent<engine::ui::Slider>());
}

void ProgressBar::SetSliderCount(int count) {
    // The first accepted count is final; a call refused here leaves the flag clear, so a later one
    // can still succeed.
    if (_barCountSet || count <= 0 || !_mainSlider) return;
    _barCountSet = true;
    _barCount = count;
    const float w = _maxWidth / static_cast<float>(count);
    for (int i = 1; i < count; ++i) {
        engine::SceneObject& copy = engine::Instantiate(_mainSlider->Object(), _mainSlider->Object().Parent());
        RectSlidersList.push_back(copy.GetComponent<engine::ui::RectTransform>());
        SlidersList.push_back(copy.GetComponent<engine::ui::Slider>());
    }
    for (int i = 0; i < count && i < static_cast<int>(RectSlidersList.size()); ++i) {
        engine::ui::RectTransform* rect = RectSlidersList[static_cast<std::size_t>(i)].Get();
        if (rect == nullptr) continue;
        engine::SceneObject& segment = rect->Object();
        segment.SetParent(&Object(), false);
        segment.SetLocalScale({1, 1, 1});
        segment.SetLocalPosition({0, 0, 0});
        rect->sizeDelta.x = w;
        // Centres the row on x = 0: three segments of a 300 bar are 100 wide and sit at -100, 0
        // and 100.
        rect->anchoredPosition.x = static_cast<float>(i) * w + (w / 2 - _maxWidth / 2);
        segment.SetActive(true);
    }
}

void ProgressBar::UpdateProgressValue(float newValue) {
    _barValue = newValue;
    float v = newValue;
    for (int i = 0; i < _barCount && i < static_cast<int>(SlidersList.size()); ++i) {
        if (auto* slider = SlidersList[static_cast<std::size_t>(i)].Get()) slider->SetValue(std::min(v, 1.0f));
        // A value of 2.25 over three segments gives 1, 1 and 0.25.
        v = v >= 1 ? v - 1 : 0;
    }
}

}  // namespace packages::screens
