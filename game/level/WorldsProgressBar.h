#pragma once
// The worlds progress bar on the start screen: the current sprint as a row of level markers (passed,
// current, the shop marker at the shop level's place and the finish marker at the end).
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/screens/BaseScreenController.h"
#include "game/level/ProgressTargetsCounter.h"

namespace game::level {

class WorldsProgressBar : public packages::screens::BaseScreenController {
public:
    static constexpr float MaxWidth = 12.7f;
    static constexpr const char* FeatureLevelSprite = "FeatureLevel";
    static constexpr const char* LevelPassedSprite = "LevelPassed";
    static constexpr const char* CurrentLevelSprite = "CurrentLevel";

    void OnEnable() override;
    void Start() override;

    // Builds the markers once; removes the bar when it has nothing to show.
    void SetSliderCount(int count);
    // Markers before the value show passed, the one holding its fraction shows current.
    void UpdateProgressValue(float value);
    void SetTargetImages();
    void SetTargetImagePoints(float x);
    void SliderSetTransform(engine::SceneObject& marker, float width, float startX, int index);

    const std::vector<engine::Ref<engine::SceneObject>>& SlidersList() const { return _slidersList; }
    int NativeShopIndexInSprint() const { return _nativeShopIndexInSprint; }

    // Scene data.
    engine::Ref<engine::ui::Image> _firstImage;
    engine::Ref<engine::ui::Image> _targetImage;
    engine::Ref<engine::ui::RectTransform> _barBackground;
    float _backgroundGap = 0;
    float _levelGap = 0;
    engine::Vec2 _imagesGap{0, 0};
    engine::Ref<engine::ui::RectTransform> _mainSlider;
    engine::Ref<engine::ui::RectTransform> _crystalSlider;
    engine::Ref<engine::ui::RectTransform> _finishSlider;
    engine::Ref<engine::ui::RectTransform> _shopSlider;

private:
    void PreloadNextLevel();
    engine::ui::RectTransform* TemplateFor(int index, int count, int level) const;

    engine::Ref<ProgressTargetsCounter> _progressTargetsCounter;
    int _nativeShopIndexInSprint = 0;
    std::vector<engine::Ref<engine::SceneObject>> _slidersList;
    bool _barCountSet = false;
    float _maxwidth = 0;
    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
};

}  // namespace game::level
