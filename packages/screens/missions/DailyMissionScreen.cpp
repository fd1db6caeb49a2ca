/*
 * Runs the daily-missions screen as a component plus a presenter. Awake finds the missions
 * container, timer, texts and rows and then builds the presenter; Start hands the presenter to the
 * rows, so it depends on Awake having run. A claimed prize goes through the presenter to the
 * current day, after which the rows are updated and the missions saved. A granted rewarded ad goes
 * to the timer instead, and the timer's new-day event comes back as a refresh of the rows.
 */
#include "packages/screens/missions/DailyMissionScreen.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/diagnostics/Utils.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/missions/DailyL10n.h"
#include "packages/screens/missions/IMissionsContainer.h"
#include "packages/screens/missions/MissionPanel.h"
#include "packages/screens/missions/MissionPanelProgress.h"
#include "packages/screens/missions/MissionsForDayContainer.h"
#include "packages/screens/missions/TimerDailyMissions.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::missions {

void DailyMissionScreenPresenterImpl::UpdateRowsAndSave() {
    for (const auto& row : _view.MissionPanels()) {
        if (IMissionPanel* panel = row.Get()) panel->UpdatePanel();
    }
    if (IMissionsContainer* container = _view.MissionsContainer()) container->SaveMissionData();
}

// Counts the claim on the day itself, which is treated as a mission of claiming its mission
// prizes. Rows are updated and data saved even when no usable day was found.
void DailyMissionScreenPresenterImpl::RewardButtonPressed() {
    if (IMissionsContainer* container = _view.MissionsContainer()) {
        MissionsForDayContainer& days = container->GetMissionsForDayContainer();
        if (days.IsUsable()) days.CurrentMissionsForDay().SetValue(1);
    }
    UpdateRowsAndSave();
}

void DailyMissionScreenPresenterImpl::MainRewardButtonPressed() {
    if (IMissionsContainer* container = _view.MissionsContainer()) {
        MissionsForDayContainer& days = container->GetMissionsForDayContainer();
        // Called for its effect on the day: despite the name it answers no question here.
        if (days.IsUsable()) days.CurrentMissionsForDay().IsTakenPrize();
    }
    UpdateRowsAndSave();
}

void DailyMissionScreenPresenterImpl::StartMissionPanel() {
    const auto& rows = _view.MissionPanels();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows are numbered from -1: four rows get -1, 0, 1 and 2, so the first stands apart from
        // the mission indices.
        if (IMissionPanel* panel = rows[i].Get()) panel->StartMissionPanel(*this, static_cast<int>(i) - 1);
    }
}

// Only refreshes what the rows show; unlike UpdateRowsAndSave it saves nothing.
void DailyMissionScreenPresenterImpl::UpdateMissionPanel() {
    for (const auto& row : _view.MissionPanels()) {
        if (IMissionPanel* panel = row.Get()) panel->RefreshPanel();
    }
}

void DailyMissionScreenMono::Awake() {
    // The event and ad callbacks hold this reference instead of a bare pointer and check it when
    // they run, since the screen may be gone by then.
    const engine::Ref<DailyMissionScreenMono> self = Self<DailyMissionScreenMono>();
    if (MissionPanelProgress* dayPrize = missionPanel.Get()) {
        _nextDayShown = dayPrize->OnTakenPrize().Subscribe([self] {
            DailyMissionScreenMono* screen = self.Get();
            if (screen == nullptr) return;
            if (auto* button = screen->resetMissionsButton.Get()) button->Object().SetActive(true);
        });
    }
    if (auto* button = resetMissionsButton.Get()) button->onClick.AddListener([this] { ResetMissions(); });
    _analytics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
    if (engine::SceneObject* localization = _localizationObj.Get()) _l10N = localization->GetInterface<IMissionL10N>();
    if (engine::SceneObject* missions = engine::FindWithTag(MissionsContainerMonoGoTag, true)) {
        _missionsContainer = missions->GetInterface<IMissionsContainer>();
        _timer = missions->GetInterface<TimerDailyMissions>();
    }
    if (!_missionsContainer) engine::Log::Error("DailyMissionScreen: no missions container tagged \"DailyMissions\"");
    _products = ProductsContainer::Find();
    // The presenter takes its own copy of the text reference, so _l10N has to be looked up before
    // this line.
    _presenter = std::make_unique<DailyMissionScreenPresenterImpl>(*this, _l10N);
    _missionPanels.clear();
    // Rows follow the order of the child objects. Children without a mission panel are skipped and
    // use up no index, so reordering children in the scene changes which mission a row gets.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (engine::Ref<IMissionPanel> row = Object().Child(i).GetInterface<IMissionPanel>()) _missionPanels.push_back(row);
    }
    if (TimerDailyMissions* timer = _timer.Get()) {
        _dayChanged = timer->NewDay().Subscribe([self] {
            if (DailyMissionScreenMono* screen = self.Get()) screen->ChangeDay();
        });
    }
    if (!_l10N) diagnostics::Utils::LogAndCrash("Localization file not found. Plz add implementation IMissionL10N class to the scene");
}

ProductsContainer* DailyMissionScreenMono::Products() {
    // Looks again when the container was not found in Awake or no longer exists; the result can
    // still be null.
    if (!_products) _products = ProductsContainer::Find();
    return _products.Get();
}

void DailyMissionScreenMono::OnEnable() {
    BaseScreenController::OnEnable();
    IMissionsContainer* container = _missionsContainer.Get();
    if (container == nullptr) return;
    if (auto* analytics = _analytics.Get()) {
        auto* store = BaseWrapper();
        // The day number is read before CheckNextDay below, so if that call moves to the next day,
        // the event carries the number of the day before.
        analytics->DailyMissionsShown(store ? store->GetСurrentLevel() : 1,
                                      container->GetMissionsForDayContainer().NumberMissionsDay());
    }
    container->CheckNextDay();
}

void DailyMissionScreenMono::Start() {
    // Rows are started even when there is no container or usable day; only the first-showing marks
    // below need one.
    _presenter->StartMissionPanel();
    IMissionsContainer* container = _missionsContainer.Get();
    if (container == nullptr) return;
    MissionsForDayContainer& days = container->GetMissionsForDayContainer();
    if (!days.IsUsable()) return;
    MissionsForDay& day = days.CurrentMissionsForDay();
    day.FirstShowing(true);
    day.FirstCheckShow(false);
    // Both marks are set before this one save, so they are stored together.
    container->SaveMissionData();
}

void DailyMissionScreenMono::ChangeDay() { _presenter->UpdateMissionPanel(); }

void DailyMissionScreenMono::ResetMissions() {
    auto* manager = ScenManager();
    auto* ads = manager ? manager->AdsManager() : nullptr;
    // Without an ads manager the press does nothing and the button stays as it was.
    if (ads == nullptr) return;
    const engine::Ref<DailyMissionScreenMono> self = Self<DailyMissionScreenMono>();
    ads->ShowRewarded(std::string(NextDayPlacement), [self] {
        DailyMissionScreenMono* screen = self.Get();
        engine::ui::Button* button = screen ? screen->resetMissionsButton.Get() : nullptr;
        // One day per shown button, however many ads were granted for it.
        if (button == nullptr || !button->Object().ActiveSelf()) return;
        // Hidden before the day moves on: a second grant then finds the button inactive and
        // returns above. The prize handler set up in Awake shows it again.
        button->Object().SetActive(false);
        if (TimerDailyMissions* timer = screen->_timer.Get()) timer->OnNewDay();
    });
}

}  // namespace packages::screens::missions
