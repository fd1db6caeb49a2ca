/*
 * Drives the look and the diamond payout of a calendar day. The amount goes to the game state
 * before any animation starts, so the payment does not hinge on the flight finishing. The flight
 * then runs as a routine and ends by moving the on-screen counter.
 */
#include "packages/screens/rewards/CompletedDaysSkin.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"

namespace packages::screens::rewards {

void CompletedDaysSkin::EnableCompletedPanel() {
    if (auto* panel = completedPanel.Get()) panel->SetActive(true);
}

void CompletedDaysSkin::SetBackground(const DayBackground& background) {
    if (auto* image = GetComponent<engine::ui::Image>()) {
        image->sprite = background.sprite;
        image->color = background.color;
    }
}

void CompletedDaysSkin::SetDefaultDaysBackground() { SetBackground(defaultDayBackground); }
void CompletedDaysSkin::SetCurrentDaysBackground() { SetBackground(currentDayBackground); }

// With no game state the error is logged and the flight still plays, so the animation is no proof
// that the diamonds were stored.
void CompletedDaysSkin::PayDailyDiamonds(int diamondsCount) {
    if (auto* wrapper = BaseWrapper()) {
        wrapper->SetCurrencyAmount(diamondsCount);
    } else {
        engine::Log::Error("CompletedDaysSkin: no game state; the bonus diamonds are not stored");
    }
    StartRoutine(Flight(diamondsCount));
}

engine::Routine CompletedDaysSkin::Flight(int diamondsCount) {
    if (engine::SceneObject* global = engine::FindWithTag(DynamicChangeableNumber::GlobalTag, true)) {
        _globalDiamonds = global->GetComponent<DynamicChangeableNumber>();
    }
    if (auto* flight = diamondFlightManager.Get()) {
        flight->Object().SetActive(true);
        // The number of icons is fixed and does not follow the amount paid.
        flight->SetDiamonds(FlightIcons);
        if (const auto* start = startDiamondPos.Get()) flight->SetDiamondsPosition(flight->PositionOf(*start));
    }
    co_await engine::Seconds(0.5f);
    // The manager is fetched again after each wait because it may be destroyed in between; a
    // pointer kept across co_await could dangle.
    if (auto* flight = diamondFlightManager.Get()) flight->RunDiamondsFromPoint({}, 0.04f, 0.3f, false, 100, 200, -500);
    co_await engine::Seconds(0.5f);
    auto* counter = _globalDiamonds.Get();
    if (auto* flight = diamondFlightManager.Get(); flight && counter) {
        flight->RunDiamondsFromPoint(flight->PositionOf(counter->Object()), 0.13f, 0.3f, true, 0, 0, 0);
    }
    // Outside the flight check on purpose of order: the counter still moves by the paid amount
    // when there is no flight manager, about one second after the start.
    if (counter != nullptr) counter->SetDeltaNumber(0.5f, 0.3f, diamondsCount, false);
}

}  // namespace packages::screens::rewards
