#pragma once
// The calendar of the daily bonus: shows the day on offer and its reward, and the claim pays it: the
// day's diamonds from its tile (then back to the start screen) or, on the last day, the chest box.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/BaseScreenController.h"

namespace engine::ui {
class Button;
}
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens::rewards {

class CompletedDaysSkin;
class DailyBonusScreen;
class RewardTextComponent;

class DailyBonusController final : public BaseScreenController {
public:
    static constexpr const char* ShowDailyBonusTrigger = "ShowDailyBonusTrigger";
    static constexpr const char* HideDailyBonusTrigger = "HideDailyBonusTrigger";
    static constexpr float RestartDelay = 2.0f;
    static constexpr int ChestDayIndex = 4;

    // Set by the scene.
    std::vector<int> crystalsAmount;
    engine::Ref<engine::SceneObject> dailyScreen;
    engine::Ref<engine::SceneObject> dailyChestBoxScreen;
    engine::Ref<engine::SceneObject> currentDayPanel;

    // Shows the calendar for the day at `dayIndex` (0 to 4).
    void OnStart(int dayIndex);
    // The claim; only the first one pays.
    void GiveOutBonus();
    void RestartScene();
    void ShowDailyScreen(bool state);
    void DisableObject();
    static void RemoveInteractable(engine::ui::Button& button);
    const std::vector<int>& CrystalsAmount() const { return crystalsAmount; }
    int NumberCurrentDay() const { return _numberCurrentDay; }
    bool Given() const { return _given; }

private:
    engine::Routine RestartAfter();
    void UpdateRewardText();
    void SetTrigger(const char* trigger);
    CompletedDaysSkin* Tile(int index) const;

    engine::Ref<analytics::AnalyticsManager> _analyticsManager;
    int _numberCurrentDay = 0;
    bool _given = false;
};

}  // namespace packages::screens::rewards
