/*
 * Decides whether a daily bonus is on offer, prepares the calendar for it and records the day when
 * it is claimed. An offer needs a complete scene, a finished waiting period and a day not yet in
 * the cycle's record. Awake counts the launch day and loads the record, OnStart leads to
 * InitialToDayData, which shows the day and remembers it, and TakeOfferedDay later stores that
 * remembered day. Days are compared as text, so each one has to come from GetNowData.
 */
#include "packages/screens/rewards/DailyBonusScreen.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/rewards/CompletedDaysSkin.h"
#include "packages/screens/rewards/DailyBonusController.h"
#include "packages/screens/rewards/DaysCompletedInfo.h"
#include "packages/screens/rewards/DaysInfoComponent.h"

namespace packages::screens::rewards {

using engine::Preferences;

void DailyBonusScreen::Awake() {
    // The record is loaded only once the waiting days are over.
    if (CheckDaysExpectation()) LoadData();
}

void DailyBonusScreen::Start() { SceneIsComplete(); }

DailyBonusController* DailyBonusScreen::Controller() const { return GetComponent<DailyBonusController>(); }

bool DailyBonusScreen::SceneIsComplete() {
    // The answer is worked out once and kept, so the error is logged once at most, and tiles or
    // amounts added after the first call are not seen.
    if (_sceneComplete >= 0) return _sceneComplete == 1;
    const DailyBonusController* controller = Controller();
    auto* calendar = controller ? controller->dailyScreen.Get() : nullptr;
    _days = calendar ? calendar->GetComponentInChildren<DaysInfoComponent>(true) : nullptr;
    int tiles = 0;
    if (const auto* days = _days.Get()) {
        for (const auto& tile : days->daysSprites) tiles += tile && tile->GetComponent<CompletedDaysSkin>() != nullptr;
    }
    const int amounts = controller ? static_cast<int>(controller->crystalsAmount.size()) : 0;
    // The tile count must be exact, while spare amounts are allowed: five tiles with six amounts
    // pass, six tiles do not. A listed object without the tile component is not counted.
    _sceneComplete = tiles == DaysInCycle && amounts >= DiamondDays && controller->dailyChestBoxScreen ? 1 : 0;
    if (_sceneComplete == 0) {
        engine::Log::Error(engine::Cat("Daily bonus: the calendar needs ", DaysInCycle, " day tiles, ", DiamondDays,
                                       " diamond amounts and a chest box; it has ", tiles, " tiles and ", amounts,
                                       " amounts, so no bonus is offered"));
    }
    return _sceneComplete == 1;
}

std::string DailyBonusScreen::GetNowData() const { return BonusDayString(engine::WallClock::LocalNow(), checkTimeEveryDay); }

// Tells whether the waiting days are over, and counts today if they are not, so a call may write
// preferences. With a wait of 1, the first day stores its date and a count of 1 and gives false;
// more calls that day stop at the date test; the next day finds 1 >= 1 and gives true. Nothing is
// written from then on, so later days pass as well.
bool DailyBonusScreen::CheckDaysExpectation() {
    const std::string today = GetNowData();
    _firstLaunchData = today;
    if (today == Preferences::GetString(LastLaunchDataPrefs)) return false;
    const int waited = Preferences::GetInt(DaysForWaitingPrefs, 0);
    if (waited >= daysForWaiting) return true;
    Preferences::SetString(LastLaunchDataPrefs, today);
    Preferences::SetInt(DaysForWaitingPrefs, waited + 1);
    return false;
}

// True means that today is still free to take, not that it was found.
bool DailyBonusScreen::CheckContainsString(const std::string& today) const {
    for (const std::string& day : DaysCompletedInfo::GetInstance().CompletedDaysData) {
        if (day.find(today) != std::string::npos) return false;
    }
    return true;
}

bool DailyBonusScreen::GetDailyBonusStatus() {
    if (!SceneIsComplete()) return false;
    // The record is asked first, so a day already taken never reaches the check that may write
    // preferences.
    return CheckContainsString(GetNowData()) && CheckDaysExpectation();
}

void DailyBonusScreen::OnStart() {
    if (!SceneIsComplete() || !CheckDaysExpectation()) return;
    if (engine::SceneObject* analytics = engine::Find("AnalyticsManager", true)) {
        _analyticsManager = analytics->GetComponent<analytics::AnalyticsManager>();
    }
    InitialToDayData();
}

int DailyBonusScreen::ComingDayNumber(const DaysCompletedInfo& record) {
    const int taken = static_cast<int>(record.CompletedDaysData.size());
    // With 0 days taken the answer is 1, with 4 it is 5. A full record of 5 gives 1 again,
    // although it is emptied only at the claim.
    return taken >= DaysInCycle ? 1 : taken + 1;
}

void DailyBonusScreen::InitialToDayData() {
    DailyBonusController* controller = Controller();
    if (controller == nullptr || !SceneIsComplete()) return;
    const std::string today = GetNowData();
    if (!CheckContainsString(today)) {
        controller->DisableObject();
        return;
    }
    controller->ShowDailyScreen(true);
    const DaysCompletedInfo& record = DaysCompletedInfo::GetInstance();
    completedDaysViewList = record.CompletedDaysData;
    const int day = ComingDayNumber(record);
    const auto& tiles = _days->daysSprites;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        auto* tile = tiles[static_cast<std::size_t>(i)] ? tiles[static_cast<std::size_t>(i)]->GetComponent<CompletedDaysSkin>() : nullptr;
        if (tile == nullptr) continue;
        // For day 3, tiles 0 and 1 are marked completed and tile 2 is the current one. On day 1 of
        // a new cycle no tile is marked completed.
        if (i < day - 1) tile->EnableCompletedPanel();
        if (i == day - 1) tile->SetCurrentDaysBackground();
    }
    // Kept so that a claim made after midnight still counts for the day that was shown.
    _offeredDay = today;
    if (auto* analytics = _analyticsManager.Get()) analytics->DailyBonusShown(day);
    // The controller takes an index from 0, while analytics was given the day number from 1.
    controller->OnStart(day - 1);
}

int DailyBonusScreen::TakeOfferedDay() {
    const std::string day = _offeredDay.empty() ? GetNowData() : _offeredDay;
    DaysCompletedInfo& record = DaysCompletedInfo::GetInstance();
    // A full cycle is emptied before the new day is added, so the claim after day 5 leaves a
    // record of one day and returns 0.
    if (static_cast<int>(record.CompletedDaysData.size()) >= DaysInCycle) {
        ClearData();
    } else {
        Preferences::SetString(LastGiftDayPrefs, day);
    }
    DailyBonusDataWrapper::SaveData(day);
    completedDaysViewList = record.CompletedDaysData;
    // SaveData appended to the same shared record, so the size already includes this day: two days
    // before the claim make three, and the index is 2.
    return static_cast<int>(record.CompletedDaysData.size()) - 1;
}

void DailyBonusScreen::LoadData() { completedDaysViewList = DailyBonusDataWrapper::LoadData().CompletedDaysData; }

void DailyBonusScreen::ClearData() {
    DailyBonusDataWrapper::ClearData();
    completedDaysViewList.clear();
}

void DailyBonusScreen::ChangeBackgroundRayCast(bool state) {
    if (auto* panel = backgroundPanel.Get()) panel->raycastTarget = state;
}

}  // namespace packages::screens::rewards
