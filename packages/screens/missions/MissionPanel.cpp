/*
 * Ties a row of the missions screen to a mission of the current day: chooses its prize, hands that
 * to the progress part and records the claim. StartMissionPanel has to run first, since it stores
 * the presenter and finds the parts that refreshing needs. The mission is looked up again for each
 * use, so a change of day shows without a stale pointer. A claim arrives from the claim button or
 * from the progress part's event, and both end in SetPrizeReceived followed by a call that tells
 * the presenter.
 */
#include "packages/screens/missions/MissionPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/diagnostics/Utils.h"
#include "packages/screens/missions/DailyL10n.h"
#include "packages/screens/missions/DailyMissionScreen.h"
#include "packages/screens/missions/IMissionsContainer.h"
#include "packages/screens/missions/MissionPanelProgress.h"
#include "packages/screens/missions/MissionPrizeChoice.h"
#include "packages/screens/missions/MissionsForDayContainer.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::missions {

void MissionPanel::OnEnable() {
    BaseScreenController::OnEnable();
    // Before StartMissionPanel there is no presenter or progress part yet, so an early enabling
    // leaves the first refresh to that method.
    if (!_started) return;
    // The day is checked before the row shows it.
    if (IMissionsContainer* container = _presenter ? _presenter->MissionsContainer() : nullptr) container->CheckNextDay();
    RefreshPanel();
}

void MissionPanel::StartMissionPanel(DailyMissionScreenPresenter& presenter, int panelNumber) {
    _presenter = &presenter;
    _panelNumber = panelNumber;
    _productsContainer = ProductsContainer::Find();
    _missionPanelProgress = nullptr;
    for (int i = 0; i < Object().ChildCount() && !_missionPanelProgress; ++i) {
        _missionPanelProgress = Object().Child(i).GetInterface<IMissionPanelProgress>();
    }
    if (!_missionPanelProgress) diagnostics::Utils::LogAndCrash("IMissionPanelProgress not found");
    _missionTask = GetComponentInChildren<engine::ui::Text>(true);
    // Set before the refresh below, which returns at once while the flag is false.
    _started = true;
    // The refresh must precede AddedListeners: it makes the progress part find its claim button
    // and add its own listener there. That listener pays only while the mission is not taken, so
    // it has to be added ahead of the row's listener, which marks the mission taken.
    RefreshPanel();
    AddedListeners(presenter);
}

IMission* MissionPanel::CurrentMission() const {
    IMissionsContainer* container = _presenter ? _presenter->MissionsContainer() : nullptr;
    if (container == nullptr) return nullptr;
    MissionsForDayContainer& days = container->GetMissionsForDayContainer();
    if (!days.IsUsable()) return nullptr;
    MissionsForDay& day = days.CurrentMissionsForDay();
    // A negative number gives the day itself, which is a mission too. With three missions in the
    // list, 0 to 2 give its entries and 3 gives null.
    if (_panelNumber < 0) return &day;
    if (_panelNumber >= static_cast<int>(day.missionsList.size())) return nullptr;
    return &day.missionsList[static_cast<std::size_t>(_panelNumber)];
}

void MissionPanel::RefreshPanel() {
    if (!_started) return;
    IMission* mission = CurrentMission();
    if (mission == nullptr) {
        engine::Log::Error(engine::Cat("MissionPanel: the day has no mission ", _panelNumber, " for ", Name()));
        return;
    }
    _reward = nullptr;
    if (ProductsContainer* catalogue = _productsContainer.Get()) {
        const std::vector<const Product*> products = rewards::Pointers(*catalogue);
        // For example, if the mission's product 7 is bought while 9 and 12 of its group are not,
        // one of those two is drawn at random. If they are bought as well, the product with
        // GetIdPrize() is offered.
        const Product* prize = ChooseMissionPrize<Product>(
            products, *mission, GetIdPrize(), [catalogue](const Product& p) { return rewards::IsBought(*catalogue, p); },
            engine::Random::Source());
        _reward = rewards::Owning(*catalogue, prize);
    }
    // The mission gets its prize before the save below, so whatever it keeps of the choice goes
    // into the file.
    if (_reward) mission->NewPrizeProduct(*_reward);
    if (IMissionsContainer* container = _presenter->MissionsContainer()) container->SaveMissionData();
    if (auto* text = _missionTask.Get()) {
        if (IMissionL10N* l10n = _presenter->L10N()) text->SetText(l10n->GetL10NMissionName(mission->CurrencyId()));
    }
    if (IMissionPanelProgress* progress = _missionPanelProgress.Get()) progress->StartProgressPanel(*this, _reward);
    UpdatePanel();
}

// Only redraws the state; unlike RefreshPanel it neither chooses a prize nor saves.
void MissionPanel::UpdatePanel() {
    if (IMissionPanelProgress* progress = _missionPanelProgress.Get()) progress->UpdateProgressPanel();
}

bool MissionPanel::Claimable() const {
    const IMission* mission = CurrentMission();
    return mission != nullptr && !mission->IsTaken();
}

void MissionPanel::SetPrizeReceived() {
    IMission* mission = CurrentMission();
    if (mission == nullptr) return;
    // Marked before the early return, so a diamond prize or a missing one counts as taken too. The
    // method doesn't test for an earlier claim; that is up to its callers.
    mission->IsTakenPrize();
    const rewards::ProductPtr& prize = _reward;
    if (!prize || rewards::IsDiamondPrize(*prize)) return;  // diamonds are all a diamond prize gives
    if (ProductsContainer* catalogue = _productsContainer.Get()) rewards::RecordPrize(*catalogue, *prize);
    prize->SelectedEvent.Invoke();
}

// `counted` is a plain function pointer, so the lambdas given for it can't capture anything and
// receive the presenter as an argument. The listeners keep the presenter's address, so it must
// outlive them.
void MissionPanel::BindClaims(DailyMissionScreenPresenter& presenter, void (*counted)(DailyMissionScreenPresenter&)) {
    IMissionPanelProgress* progress = _missionPanelProgress.Get();
    if (progress == nullptr) return;
    DailyMissionScreenPresenter* owner = &presenter;
    if (auto* button = progress->TakePrizeButton()) {
        button->onClick.AddListener([this, owner, counted] {
            if (!Claimable()) return;
            SetPrizeReceived();
            counted(*owner);
        });
    }
    // No Claimable() test is needed here, because the progress part checks that the mission isn't
    // taken just before it raises this event.
    progress->OnGetPrizeRewardOpened().AddListener([this, owner, counted] {
        SetPrizeReceived();
        counted(*owner);
    });
}

void MissionPanel::AddedListeners(DailyMissionScreenPresenter& presenter) {
    BindClaims(presenter, [](DailyMissionScreenPresenter& p) { p.RewardButtonPressed(); });
}

void MissionPanelPrize::AddedListeners(DailyMissionScreenPresenter& presenter) {
    // An early claim of the day prize is a claim like any other.
    BindClaims(presenter, [](DailyMissionScreenPresenter& p) { p.MainRewardButtonPressed(); });
}

}  // namespace packages::screens::missions
