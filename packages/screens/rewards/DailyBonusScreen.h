#pragma once
// The daily-bonus pop-up on the scene object "DailyBonusScreen". A new player first launches the game
// on `daysForWaiting` different days; from then on each new day offers the next day of the calendar
// once. The day is taken when its reward is claimed, so a bonus left unclaimed is offered again.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens::rewards {

class DailyBonusController;
class DaysCompletedInfo;
class DaysInfoComponent;

class DailyBonusScreen final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "DailyBonusScreen";
    static constexpr const char* LastLaunchDataPrefs = "LastLaunchData";
    static constexpr const char* DaysForWaitingPrefs = "DaysForWaiting";
    static constexpr const char* LastGiftDayPrefs = "LastGiftDay";
    static constexpr int DaysInCycle = 5;
    static constexpr int DiamondDays = DaysInCycle - 1;

    // Set by the scene.
    bool checkTimeEveryDay = true;
    int daysForWaiting = 1;
    engine::Ref<engine::ui::Image> backgroundPanel;

    void Awake() override;
    void Start() override;

    bool GetDailyBonusStatus();
    void OnStart();
    void InitialToDayData();
    void LoadData();
    void ClearData();
    void ChangeBackgroundRayCast(bool state);
    engine::ui::Image* BackgroundPanel() const { return backgroundPanel.Get(); }

    // The claim of the day on offer: starts a new cycle after a full one, then records the day.
    // Returns the index of the day taken (0 to 4).
    int TakeOfferedDay();
    // The number of the coming bonus day, 1 to 5.
    static int ComingDayNumber(const DaysCompletedInfo& record);

    // Whether the scene gives five tiles and an amount for each diamond day; without them the bonus
    // is never offered.
    bool SceneIsComplete();
    std::string GetNowData() const;
    const std::vector<std::string>& CompletedDaysViewList() const { return completedDaysViewList; }

private:
    bool CheckDaysExpectation();
    bool CheckContainsString(const std::string& today) const;
    DailyBonusController* Controller() const;

    engine::Ref<analytics::AnalyticsManager> _analyticsManager;
    engine::Ref<DaysInfoComponent> _days;
    std::vector<std::string> completedDaysViewList;
    std::string _firstLaunchData;
    std::string _offeredDay;
    int _sceneComplete = -1;  // unknown until first checked
};

}  // namespace packages::screens::rewards
