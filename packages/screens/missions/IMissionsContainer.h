#pragma once
// The daily missions' progress sink: gameplay reports a unit of progress of one mission type.
// One container serves the running game through its static instance.
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <string>

namespace packages::screens::missions {

class MissionsForDayContainer;

// Mission type ids as the missions table numbers them.
enum class MissionType : int {
    FinishLevels = 0,    // a level won
    DiamondsEarned = 1,  // the level's diamond reward
    PickUpKeys = 2,      // a chest-room key picked up
    ReleaseHostages = 3, // a hostage released
    BladeDrivenIn = 4,   // the blade driven in while the hero is off the ground
};

class IMissionsContainer {
public:
    static constexpr int TypeCount = 5;

    virtual ~IMissionsContainer() = default;
    // Adds amount to the progress of every active mission of the type, and saves.
    virtual void SetValue(int type, int amount) = 0;
    virtual MissionsForDayContainer& GetMissionsForDayContainer() = 0;
    virtual void SetMissionsForDayContainer(MissionsForDayContainer container) = 0;
    virtual void SaveMissionData() = 0;
    // Moves to the next day of missions and stamps it.
    virtual void NextDay() = 0;
    // NextDay when the current day's stamp is not of today.
    virtual void CheckNextDay() = 0;

    // The container of the running game; reads as null while none exists.
    static inline engine::Ref<IMissionsContainer> Instance;
};

// Gameplay's report of progress. With no container running (none made yet, or it is gone) the report is
// logged and dropped.
inline void ReportMissionProgress(MissionType type, int amount) {
    if (IMissionsContainer* missions = IMissionsContainer::Instance.Get()) {
        missions->SetValue(static_cast<int>(type), amount);
        return;
    }
    engine::Log::Warning("Daily missions: no missions container; progress of type " +
                         std::to_string(static_cast<int>(type)) + " dropped");
}

}  // namespace packages::screens::missions
