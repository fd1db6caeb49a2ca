/*
 * Draws the current sprint as a row of markers cloned from templates. Enabling records the bar's
 * width; Start then fetches the remote config and the sprint counter, lays the row out, paints the
 * progress and asks the level store to preload. The row has to be laid out before it is painted,
 * because painting walks the markers kept in _slidersList. The bar destroys itself when there is
 * no counter, when the sprint hides it or when levels are randomized.
 */
#include "game/level/WorldsProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/LevelLoaderFactory.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/screens/BaseGameWrapper.h"

namespace game::level {
namespace {

void SetChildActive(engine::SceneObject& marker, const char* name, bool active) {
    if (engine::SceneObject* child = marker.FindChild(name)) child->SetActive(active);
}

}  // namespace

void WorldsProgressBar::OnEnable() {
    BaseScreenController::OnEnable();
    // Start shares this width out among the markers, so it has to be known by then.
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) _maxwidth = rect->sizeDelta.x;
}

void WorldsProgressBar::Start() {
    _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    engine::SceneObject* counterObject = engine::Find(SprintsProgressObject, true);
    _progressTargetsCounter = counterObject != nullptr ? counterObject->GetComponent<ProgressTargetsCounter>() : nullptr;
    if (!_progressTargetsCounter) {
        // Without the counter there is no sprint to draw; the start screen plays on without the bar.
        engine::Log::Error(std::string("WorldsProgressBar: no ProgressTargetsCounter on \"") + SprintsProgressObject + "\"");
        engine::Destroy(Object());
        return;
    }
    // The counter may not have had its own Start yet. Waking it here makes the sprint numbers
    // below current, and a second call does nothing.
    _progressTargetsCounter->Wake();
    // The shop level's 0-based place, counted in sevens: a shop start level of 10 gives 9 % 7 = 2,
    // the third marker.
    _nativeShopIndexInSprint = (_lunavexConfig->ShopStartLevel() - 1) % 7;
    if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->alpha = 1;
    SetSliderCount(_progressTargetsCounter->LevelsInSprint());
    // At position 2 the value is 3.1. The 0.1 is the fraction that picks out the current marker; a
    // whole 3 would run down to exactly 1 and mark none as current.
    UpdateProgressValue(static_cast<float>(_progressTargetsCounter->CurrentLevelInSprint()) + 1 + 0.1f);
    PreloadNextLevel();
}

void WorldsProgressBar::PreloadNextLevel() {
    if (engine::Find(LevelCompositionLoaderObject) == nullptr) return;
    game::level::LevelLoader& store = LevelLoaderFactory::Find();
    const int level = _baseWrapper->GetСurrentLevel();
    // With 10 levels in the store, level 9 still preloads and level 10 does not.
    if (level < store.Count()) store.PreLoad(level, [](const LevelCompositionPtr&) {});
}

engine::ui::RectTransform* WorldsProgressBar::TemplateFor(int index, int count, int level) const {
    // The finish marker wins when the shop falls on the last place too.
    if (index == count - 1) return _finishSlider.Get();
    const int shopStart = _lunavexConfig->ShopStartLevel();
    // With a shop start level of 10 and index 2, the shop marker appears from level 8 on. In
    // sprints of seven, level 8 opens the sprint that holds level 10.
    if (index == _nativeShopIndexInSprint && level >= shopStart - _nativeShopIndexInSprint) return _shopSlider.Get();
    return _mainSlider.Get();
}

void WorldsProgressBar::SetSliderCount(int count) {
    const bool randomized = _lunavexConfig && _lunavexConfig->RandomizeLevels();
    if (count <= 0 || !_progressTargetsCounter || !_progressTargetsCounter->ShowBar() || randomized) {
        engine::Destroy(Object());
        // The width below divides by the count, so zero must not get that far.
        if (count <= 0) return;
    }
    if (_barCountSet) return;
    const float width = std::min(_maxwidth / static_cast<float>(count), MaxWidth);
    // Half the distance between the first and last marker centres, which centres the row on 0.
    // With a width of 9, a gap of 1 and 5 markers it is 20, and the markers stand at -20, -10, 0,
    // 10 and 20.
    const float half = (_levelGap + width) * static_cast<float>(count - 1) * 0.5f;
    if (_barBackground) _barBackground->sizeDelta.x = std::abs(half) * 2 + _backgroundGap;
    SetTargetImagePoints(half);
    SetTargetImages();
    const int level = _baseWrapper ? _baseWrapper->GetСurrentLevel() : 1;
    for (int k = 0; k < count; ++k) {
        engine::ui::RectTransform* source = TemplateFor(k, count, level);
        if (source == nullptr) {
            engine::Log::Error("WorldsProgressBar: a marker template is missing");
            continue;
        }
        engine::SceneObject& marker = engine::Instantiate(source->Object(), &Object());
        _slidersList.emplace_back(&marker);
        SliderSetTransform(marker, width, half, k);
    }
    _barCountSet = true;
}

void WorldsProgressBar::SliderSetTransform(engine::SceneObject& marker, float width, float startX, int index) {
    marker.SetLocalScale({1, 1, 1});
    if (auto* rect = marker.GetComponent<engine::ui::RectTransform>()) {
        rect->sizeDelta.x = width;
        rect->anchoredPosition.x = (_levelGap + width) * static_cast<float>(index) - startX;
    }
    // Switched on explicitly, so a template may itself be inactive.
    marker.SetActive(true);
}

// Moves the holders of the two end pictures, not the pictures themselves. With x = 20 and a gap of
// 5 they go to -25 and 25.
void WorldsProgressBar::SetTargetImagePoints(float x) {
    if (_firstImage) {
        if (engine::SceneObject* holder = _firstImage->Object().Parent()) {
            if (auto* rect = holder->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {-x - _imagesGap.x, _imagesGap.y};
        }
    }
    if (_targetImage) {
        if (engine::SceneObject* holder = _targetImage->Object().Parent()) {
            if (auto* rect = holder->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {_imagesGap.x + x, _imagesGap.y};
        }
    }
}

void WorldsProgressBar::SetTargetImages() {
    const auto place = [](engine::ui::Image* image, const std::optional<engine::ui::Sprite>& sprite) {
        if (image == nullptr) return;
        if (sprite) image->sprite = *sprite;
        // A sprint without a picture hides the whole holder, and the image keeps its old sprite
        // unseen.
        if (engine::SceneObject* holder = image->Object().Parent()) holder->SetActive(sprite.has_value());
    };
    place(_firstImage.Get(), _progressTargetsCounter->FirstImage());
    place(_targetImage.Get(), _progressTargetsCounter->TargetImage());
}

void WorldsProgressBar::UpdateProgressValue(float value) {
    for (const engine::Ref<engine::SceneObject>& ref : _slidersList) {
        engine::SceneObject* marker = ref.Get();
        if (marker == nullptr) continue;
        // From 3.1, the first two markers turn passed and leave 1.1. The third is also set to
        // passed, which leaves 0.1, and the next test then changes it to current. Zeroing the
        // value leaves the later markers as they were cloned.
        if (value > 1) {
            SetChildActive(*marker, LevelPassedSprite, true);
            SetChildActive(*marker, FeatureLevelSprite, false);
            value -= 1;
        }
        if (value > 0 && value < 1) {
            SetChildActive(*marker, CurrentLevelSprite, true);
            SetChildActive(*marker, LevelPassedSprite, false);
            SetChildActive(*marker, FeatureLevelSprite, false);
            value = 0;
        }
    }
    if (!_progressTargetsCounter || !_progressTargetsCounter->ShowBar()) Object().SetActive(false);
}

}  // namespace game::level
