/*
 * Presents the daily bonus and hands it out once per showing. OnStart sets the day and prepares
 * the screen, then GiveOutBonus takes the offered day and follows one of two paths. The chest day
 * opens the chest box, while other days pay diamonds, wait, and return to the start screen. _given
 * links the two steps: OnStart clears it and GiveOutBonus sets it.
 */
#include "packages/screens/rewards/DailyBonusController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/Button.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/rewards/CompletedDaysSkin.h"
#include "packages/screens/rewards/DailyBonusScreen.h"
#include "packages/screens/rewards/DaysInfoComponent.h"
#include "packages/screens/rewards/RewardTextComponent.h"

namespace packages::screens::rewards {

// Does nothing when the animator or the named parameter is missing, so a screen without that
// animation still works.
void DailyBonusController::SetTrigger(const char* trigger) {
    if (auto* animator = GetComponent<engine::Animator>(); animator && animator->HasParameter(trigger)) animator->SetTrigger(trigger);
}

// The index counts from zero. A missing screen, list, entry or skin gives null, as does an index
// out of range, so callers must check the result.
CompletedDaysSkin* DailyBonusController::Tile(int index) const {
    auto* screen = dailyScreen.Get();
    const auto* days = screen ? screen->GetComponentInChildren<DaysInfoComponent>(true) : nullptr;
    if (days == nullptr || index < 0 || index >= static_cast<int>(days->daysSprites.size())) return nullptr;
    auto* tile = days->daysSprites[static_cast<std::size_t>(index)].Get();
    return tile ? tile->GetComponent<CompletedDaysSkin>() : nullptr;
}

void DailyBonusController::OnStart(int dayIndex) {
    // The day must be set before UpdateRewardText reads it.
    _numberCurrentDay = dayIndex;
    _given = false;
    SetTrigger(ShowDailyBonusTrigger);
    UpdateRewardText();
    if (engine::SceneObject* analytics = engine::Find("AnalyticsManager", true)) {
        _analyticsManager = analytics->GetComponent<analytics::AnalyticsManager>();
    }
}

void DailyBonusController::UpdateRewardText() {
    auto* screen = dailyScreen.Get();
    auto* reward = screen ? screen->GetComponentInChildren<RewardTextComponent>(true) : nullptr;
    if (reward == nullptr) return;
    // The chest day has no diamond amount to show, so both panels are hidden.
    if (_numberCurrentDay == ChestDayIndex) {
        reward->ShowDefaultRewardPanel(false);
        if (auto* panel = currentDayPanel.Get()) panel->SetActive(false);
        return;
    }
    reward->ShowDefaultRewardPanel(true);
    // A day without a configured amount leaves the text as it was.
    if (_numberCurrentDay >= 0 && _numberCurrentDay < static_cast<int>(crystalsAmount.size())) {
        reward->UpdateBonusCount(std::to_string(crystalsAmount[static_cast<std::size_t>(_numberCurrentDay)]));
    }
}

void DailyBonusController::GiveOutBonus() {
    // A second press during the restart delay must not pay again.
    if (_given) return;
    auto* screen = GetComponent<DailyBonusScreen>();
    if (screen == nullptr) {
        engine::Log::Error("DailyBonusController: no DailyBonusScreen beside it; nothing is given");
        return;
    }
    // Set after the screen check, so a call that failed for want of a screen can be repeated.
    _given = true;
    // The day taken from the screen replaces the one given to OnStart, and the payment goes by it.
    _numberCurrentDay = screen->TakeOfferedDay();
    if (_numberCurrentDay == ChestDayIndex) {
        if (auto* box = dailyChestBoxScreen.Get()) box->SetActive(true);
        // The chest box takes over from here, so no restart is scheduled on this path.
        DisableObject();
        return;
    }
    // Each day other than the chest day needs an entry in crystalsAmount; at() throws
    // std::out_of_range without one.
    const int amount = crystalsAmount.at(static_cast<std::size_t>(_numberCurrentDay));
    // A missing tile skips the payment along with the flight, since PayDailyDiamonds does both.
    if (auto* tile = Tile(_numberCurrentDay)) tile->PayDailyDiamonds(amount);
    if (auto* analytics = _analyticsManager.Get()) analytics->DailyBonusRewardReceived(amount, "0");
    // The wait leaves time for the flight to be seen before the calendar goes.
    StartRoutine(RestartAfter());
}

engine::Routine DailyBonusController::RestartAfter() {
    co_await engine::Seconds(RestartDelay);
    RestartScene();
}

// The calendar goes either through its hide animation or, without that trigger, at once. The start
// screen is requested in both cases without waiting for the animation.
void DailyBonusController::RestartScene() {
    auto* animator = GetComponent<engine::Animator>();
    if (animator != nullptr && animator->HasParameter(HideDailyBonusTrigger)) {
        animator->SetTrigger(HideDailyBonusTrigger);  // its clip hides the calendar at its end
    } else {
        DisableObject();
    }
    if (auto* manager = ScenManager()) manager->ShowStartScreen();
}

void DailyBonusController::ShowDailyScreen(bool state) {
    if (auto* screen = dailyScreen.Get()) screen->SetActive(state);
}

void DailyBonusController::DisableObject() { ShowDailyScreen(false); }

void DailyBonusController::RemoveInteractable(engine::ui::Button& button) { button.interactable = false; }

}  // namespace packages::screens::rewards
