#pragma once
// One day tile of the daily-bonus calendar: its taken mark, its background for a past or the current
// day, and the payment of a diamond day, which flies 30 icons from the tile to the global counter.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::screens {
class DiamondFlightManager;
class DynamicChangeableNumber;
}  // namespace packages::screens

namespace packages::screens::rewards {

// A day's background: the sprite's shape with its colour (the screens' sprites are white shapes).
struct DayBackground {
    engine::ui::Sprite sprite;
    engine::Color color = engine::Color::White();
};

class CompletedDaysSkin final : public BaseScreenController {
public:
    static constexpr int FlightIcons = 30;

    // Set by the scene.
    engine::Ref<engine::SceneObject> completedPanel;
    DayBackground defaultDayBackground;
    DayBackground currentDayBackground;
    engine::Ref<DiamondFlightManager> diamondFlightManager;
    engine::Ref<engine::SceneObject> startDiamondPos;

    void EnableCompletedPanel();
    void SetDefaultDaysBackground();
    void SetCurrentDaysBackground();
    // Stores the diamonds at once, then flies them home.
    void PayDailyDiamonds(int diamondsCount);

private:
    engine::Routine Flight(int diamondsCount);
    void SetBackground(const DayBackground& background);

    engine::Ref<DynamicChangeableNumber> _globalDiamonds;
};

}  // namespace packages::screens::rewards
