/*
 * Decides whether the missions screen opens by itself at a level start. The component supplies the
 * container, the current day and the level, and the presenter applies the rules to them and saves.
 * Awake creates the presenter, so IsShowScreen must not be called earlier.
 */
#include "packages/screens/missions/MissionScreenDisplay.h"

#include "engine/core/SceneObject.h"

#include "packages/screens/missions/IMissionsContainer.h"
#include "packages/screens/missions/MissionsForDayContainer.h"

namespace packages::screens::missions {

bool MissionScreenDisplayPresenterImpl::IsShowScreen() {
    IMissionsContainer* container = _view.MissionsContainer();
    IMissionsForDay* day = _view.MissionForDay();
    if (container == nullptr || day == nullptr) return false;
    const int level = _view.Level();
    bool show = false;
    // With the default threshold of 3, levels 1 and 2 don't open the screen even when a prize is
    // waiting.
    if (level >= _view.LevelNumberDisplayScreen()) {
        for (const Mission& mission : day->MissionsList()) {
            // Looks only at the missions in the list, not at the day's own prize. A waiting prize
            // leaves the showing flags below untouched.
            if (mission.IsComplete() && !mission.IsTaken()) show = true;
        }
        if (!show) {
            // The first check of the day passes once, until the day's screen has been shown.
            if (!day->FirstShowing()) day->FirstCheckShow(true);
            if (day->FirstCheckShow() && !day->FirstShowing()) {
                day->FirstCheckShow(false);
                show = true;
            }
        }
    }
    container->SaveMissionData();
    return show;
}

void MissionScreenDisplayMono::Awake() {
    _presenter = std::make_unique<MissionScreenDisplayPresenterImpl>(*this);
}

int MissionScreenDisplayMono::Level() {
    // Without a store the level counts as 1, which is below the default threshold and keeps the
    // screen shut.
    IBaseGameWrapper* store = BaseWrapper();
    return store ? store->GetСurrentLevel() : 1;
}

void MissionScreenDisplayMono::Start() { _missionsContainer = GetInterface<IMissionsContainer>(); }

IMissionsContainer* MissionScreenDisplayMono::MissionsContainer() {
    // Looks again when the reference is empty, so a call before Start, or before the container
    // exists, doesn't settle the answer for good.
    if (!_missionsContainer) _missionsContainer = GetInterface<IMissionsContainer>();
    return _missionsContainer.Get();
}

IMissionsForDay* MissionScreenDisplayMono::MissionForDay() {
    IMissionsContainer* container = MissionsContainer();
    if (container == nullptr) return nullptr;
    MissionsForDayContainer& days = container->GetMissionsForDayContainer();
    return days.IsUsable() ? &days.CurrentMissionsForDay() : nullptr;
}

void MissionScreenDisplayMono::NextLevelShowing() {
    if (IMissionsForDay* day = MissionForDay(); day != nullptr && day->FirstCheckShow()) day->FirstShowing(true);
}

}  // namespace packages::screens::missions
