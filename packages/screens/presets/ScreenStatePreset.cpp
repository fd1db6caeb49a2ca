/*
 * Checks a preset's parallel arrays before use and helps fill its element list while authoring.
 * The reader indexes those arrays without bounds checks, so it relies on Problem returning an
 * empty text first.
 */
#include "packages/screens/presets/ScreenStatePreset.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "packages/screens/LunaVexScreensName.h"

namespace packages::screens {

std::string ScreenStatePreset::Problem() const {
    const std::size_t n = UiElements.size();
    // Longer arrays are accepted: with three elements, four delays pass but two are reported.
    if (IsActive.size() < n || EditStartPosition.size() < n || NewStartPosition.size() < n || StartTime.size() < n ||
        MoveAfterStart.size() < n || Movement.size() < n) {
        return engine::Cat("arrays shorter than its ", n, " elements");
    }
    // A zero speed would never bring an element nearer its target. A zero delta is allowed and
    // keeps the pull constant.
    if (MovementMinSpeed <= 0 || MovementMaxSpeed <= 0 || MovementDeltaSpeed < 0) return "movement speeds must be above 0";
    for (const MovementList& path : Movement) {
        if (path.Time.size() != path.Pos.size()) return "a movement path with different numbers of times and positions";
    }
    return {};
}

bool ScreenStatePreset::ItemAlreadyExists(const engine::ui::RectTransform* item) const {
    for (const auto& element : UiElements) {
        if (element.Get() == item) return true;
    }
    return false;
}

void ScreenStatePreset::SetElements() {
    auto collect = [this](engine::SceneObject& parent) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            engine::SceneObject& child = parent.Child(i);
            // Leaves out objects that hold a preset, this one included.
            if (child.GetComponent<ScreenStatePreset>() != nullptr) continue;
            auto* rect = child.GetComponent<engine::ui::RectTransform>();
            if (rect != nullptr && !ItemAlreadyExists(rect)) UiElements.push_back(rect);
        }
    };
    if (engine::SceneObject* parent = Object().Parent()) collect(*parent);
    if (engine::SceneObject* reusable = engine::Find(LunaVexScreensName::ReusableUI, true)) collect(*reusable);
}

void ScreenStatePreset::SetNewElements(std::vector<engine::Ref<engine::ui::RectTransform>> AllScreenElements) {
    for (auto& element : UiElements) {
        // Given places A, empty, empty and the list X, Y, the result is A, Y, X. A list that is
        // too short leaves the remaining places empty.
        if (element || AllScreenElements.empty()) continue;
        element = AllScreenElements.back();
        AllScreenElements.pop_back();
    }
}

}  // namespace packages::screens
