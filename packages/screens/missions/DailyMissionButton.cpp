/*
 * Decides whether the missions button and its notification show, from a level read once in Awake,
 * which OnEnable relies on.
 */
#include "packages/screens/missions/DailyMissionButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace packages::screens::missions {

void DailyMissionButton::Awake() {
    IBaseGameWrapper* store = BaseWrapper();
    // Without a store the level counts as 1, which hides the button at the default threshold of 3.
    _currentLevel = store ? store->GetСurrentLevel() : 1;
    if (auto* button = GetComponent<engine::ui::Button>()) {
        button->onClick.AddListener([this] {
            // Remembered so that a later OnEnable does not bring the notification back.
            _firstPress = true;
            if (auto* notification = _notification.Get()) notification->SetActive(false);
        });
    }
}

void DailyMissionButton::OnEnable() {
    BaseScreenController::OnEnable();
    if (_currentLevel < _levelWhichWhowButton) {
        Object().SetActive(false);
        return;
    }
    if (auto* notification = _notification.Get()) notification->SetActive(_currentLevel == _levelWhichWhowButton && !_firstPress);
}

}  // namespace packages::screens::missions
