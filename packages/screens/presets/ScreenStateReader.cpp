/*
 * Applies one of the presets on its object to the screen's elements and runs the delays and
 * movements as routines. Without ads dependence the first preset is applied once on enable;
 * otherwise a polling routine picks the preset matching ad availability and applies it again at
 * each poll. Handles of started routines are kept so that a switch can cancel what the earlier
 * preset still had waiting. Each movement also takes a number, by which a newer one displaces an
 * older one on the same element.
 */
#include "packages/screens/presets/ScreenStateReader.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/presets/ScreenStatePreset.h"

namespace packages::screens {

void ScreenStateReader::OnEnable() {
    _firstAdsCheck = true;
    _existingPresets.clear();
    for (ScreenStatePreset* preset : Object().GetComponents<ScreenStatePreset>()) _existingPresets.emplace_back(preset);
    _activeUI.clear();
    _movingUI.clear();
    if (_adsDependent) {
        _adsManager = {};
        // The screens manager's ads manager has priority; the object set on this reader is asked
        // when that gives none. With neither, an error is logged and no preset is applied.
        if (auto* manager = engine::FindObjectOfType<LunaVexScreensManager>()) {
            _adsManager = manager->AdsManager();
        }
        if (!_adsManager && _adsObject) {
            _adsManager = _adsObject->GetInterface<ads::IAdsManagerView>();
        }
        if (!_adsManager) {
            engine::Log::Error("No AdsManager found in the " + Object().Name());
            return;
        }
        _checkingAds = StartRoutine(CheckAds());
        return;
    }
    if (_existingPresets.empty()) return;
    _activePreset = _existingPresets.front();
    if (auto* preset = _activePreset.Get()) ApplyPreset(*preset);
}

void ScreenStateReader::OnDisable() {
    // The object's routines end with it.
    _checkingAds = {};
    _activeUI.clear();
    _movingUI.clear();
    _mover.clear();
}

packages::ads::IAdsManagerView* ScreenStateReader::Ads() const {
    return _adsManager.Get();
}

// Cancels delayed activations and movements alike. An element stopped on its way stays where it
// has got to.
void ScreenStateReader::StopPending() {
    for (engine::RoutineHandle handle : _activeUI) StopRoutine(handle);
    _activeUI.clear();
    for (auto& [element, handles] : _movingUI) {
        for (engine::RoutineHandle handle : handles) StopRoutine(handle);
    }
    _movingUI.clear();
}

engine::Routine ScreenStateReader::CheckAds() {
    while (true) {
        const auto* ads = Ads();
        const bool available = engine::Input::Reachability() != engine::NetworkReachability::NotReachable && ads != nullptr &&
                               ads->RewardedIsLoaded();
        // Without this, an element waiting under the old preset could still appear after the
        // switch. The first check after enabling is exempt, as _isAdsExists may then hold the
        // value from an earlier run.
        if (available != _isAdsExists && !_firstAdsCheck) StopPending();
        _isAdsExists = available;
        _firstAdsCheck = false;
        for (const auto& preset : _existingPresets) {
            // The loop does not stop at a match, so of several fitting presets the last one wins.
            if (preset && preset->AdsExist == available) _activePreset = preset;
        }
        if (auto* preset = _activePreset.Get()) {
            ApplyPreset(*preset);
        } else {
            engine::Log::Error(Object().Name() + " does not contain a preset satisfying the request");
        }
        co_await engine::Seconds(PollSeconds);
    }
}

void ScreenStateReader::ApplyPreset(ScreenStatePreset& preset) {
    // A faulty preset is refused as a whole, before any element is touched.
    if (const std::string problem = preset.Problem(); !problem.empty()) {
        engine::Log::Error(engine::Cat(Object().Name(), ": preset not applied: ", problem));
        return;
    }
    // Routines are started only while the reader is active; hiding elements and setting start
    // positions happen either way.
    const bool readerActive = Object().ActiveInHierarchy();
    for (std::size_t i = 0; i < preset.UiElements.size(); ++i) {
        engine::ui::RectTransform* element = preset.UiElements[i].Get();
        if (element == nullptr) continue;
        engine::SceneObject& object = element->Object();
        if (!preset.IsActive[i]) {
            object.SetActive(false);
        } else {
            // The start position is for elements not yet visible: applying the preset again must
            // not throw a visible one back to its start.
            if (!object.ActiveInHierarchy() && preset.EditStartPosition[i]) element->anchoredPosition = preset.NewStartPosition[i];
            if (readerActive) _activeUI.push_back(StartRoutine(ActivateAfter(&object, preset.StartTime[i])));
        }
        if (!preset.MoveAfterStart[i] || !readerActive) continue;
        // A movement applied again replaces the element's running one.
        std::vector<engine::RoutineHandle>& moving = _movingUI[element];
        for (engine::RoutineHandle handle : moving) StopRoutine(handle);
        moving.clear();
        const MovementList& path = preset.Movement[i];
        float t = 0;
        for (std::size_t j = 0; j < path.Time.size(); ++j) {
            // Delays add up along the path: times 1, 0.5 and 2 start their steps after 1, 1.5 and
            // 3.5 seconds.
            t += path.Time[j];
            moving.push_back(StartRoutine(Move(element, t, path.Pos[j], preset.MovementMinSpeed, preset.MovementMaxSpeed,
                                               preset.MovementDeltaSpeed, ++_movements)));
        }
    }
    // Drops the handles of finished activations, as the list would otherwise grow with each poll.
    std::erase_if(_activeUI, [this](engine::RoutineHandle h) {
        return !engine::World::Require().Routines().IsRunning(h);
    });
}

// Holds the element by reference and looks again after the wait, since it may have been destroyed
// meanwhile.
engine::Routine ScreenStateReader::ActivateAfter(engine::Ref<engine::SceneObject> element, float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    if (auto* object = element.Get()) object->SetActive(true);
}

engine::Routine ScreenStateReader::Move(engine::Ref<engine::ui::RectTransform> element, float delay, engine::Vec2 target,
                                        float minSpeed, float maxSpeed, float deltaSpeed, int movement) {
    co_await engine::Seconds(delay);
    // Two movements pulling one element towards two targets would hold it between them.
    const engine::ui::RectTransform* key = element.Get();
    // Claimed after the delay and not at the start, so an earlier step keeps moving the element
    // until this one is due.
    _mover[key] = movement;
    float factor = minSpeed;
    // Bounds the loop for an element that does not come within one unit of its target, such as one
    // also positioned elsewhere.
    for (int step = 0; step < MaxMovementSteps; ++step) {
        if (_mover[key] != movement) co_return;
        engine::ui::RectTransform* rect = element.Get();
        if (rect == nullptr || (target - rect->anchoredPosition).Length() <= 1) break;
        // Covers a share of the remaining distance, not a fixed length. With the default speeds
        // and 100 units to go, the first step moves 1 unit and the second 2% of 99, leaving 97.02.
        rect->anchoredPosition += (target - rect->anchoredPosition) * factor;
        // The limit is tested before adding, so the factor can pass it by less than one delta:
        // from 0.01 by 0.04 with a limit of 0.1 it ends at 0.13.
        if (factor < maxSpeed) factor += deltaSpeed;
        co_await engine::NextFixedStep();
    }
}

}  // namespace packages::screens
