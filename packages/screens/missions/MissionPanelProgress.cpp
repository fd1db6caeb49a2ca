/*
 * Shows the state of a row's mission by switching between three objects, places the prize's model
 * and pays out claims. StartProgressPanel finds the parts on its first call and replaces the model
 * on every call, then UpdateProgressPanel redraws and can also be called alone. On a button claim
 * this part pays through the model while the row marks the mission taken. On an early claim the
 * ad's callback raises an event for the row first and pays afterwards. The mission is read through
 * the row each time, so no copy of its values can go stale here.
 */
#include "packages/screens/missions/MissionPanelProgress.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "packages/ads/IAdsManagerView.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/diagnostics/Utils.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/missions/IMission.h"
#include "packages/screens/missions/MissionPanel.h"
#include "packages/screens/missions/ProgressPanels.h"
#include "packages/screens/missions/RewardForMission.h"
#include "packages/screens/shop/ProductsContainer.h"

namespace packages::screens::missions {
namespace {
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

// Searches depth first in child order, so a panel nested under the first child is found before one
// on the second. The parent itself is not examined, and the result is null when nothing below it
// matches.
engine::Ref<IProgressPanel> FindProgressPanel(const engine::SceneObject& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (engine::Ref<IProgressPanel> panel = parent.Child(i).GetInterface<IProgressPanel>()) return panel;
        if (engine::Ref<IProgressPanel> panel = FindProgressPanel(parent.Child(i))) return panel;
    }
    return nullptr;
}
}  // namespace

IMission* MissionPanelProgress::Mission() const {
    const MissionPanel* row = _missionPanel.Get();
    return row ? row->CurrentMission() : nullptr;
}

// Must run only once, as another run would add both click listeners again; _isFirstLaunch sees to
// that.
void MissionPanelProgress::FindParts() {
    _progress = &GetElement(ProgressObjectName);
    _claimButton = &GetElement(ClaimButtonName);
    _passed = &GetElement(PassedObjectName);
    _progressPanel = FindProgressPanel(*_progress);
    // This button sits on the progress object itself, which is hidden once the mission is complete
    // or taken, so the early claim is offered only before then.
    _getPrizeForRewardButton = _progress->GetComponent<engine::ui::Button>();
    _takePrizeButton = _claimButton->GetComponent<engine::ui::Button>();
    if (auto* button = _getPrizeForRewardButton.Get()) button->onClick.AddListener([this] { GetPrizeForReward(); });
    if (auto* button = _takePrizeButton.Get()) {
        // This listener only pays and reports. The row's listener on the same button sets the
        // taken mark, so this one has to see the mission before that happens.
        button->onClick.AddListener([this] {
            const IMission* mission = Mission();
            if (mission != nullptr && !mission->IsTaken()) GetPrize();
        });
    }
    _analytics = engine::FindObjectOfType<analytics::AnalyticsManager>(true);
}

void MissionPanelProgress::StartProgressPanel(MissionPanel& row, const rewards::ProductPtr& prize) {
    if (!_isFirstLaunch) {
        _isFirstLaunch = true;
        _missionPanel = &row;
        FindParts();
    }
    // The old model goes even when there is no new prize, so a refresh never leaves two models or
    // an outdated one in the slot.
    if (engine::SceneObject* old = _prize.Get()) engine::Destroy(*old);
    _prize = nullptr;
    engine::SceneObject* parent = prizePanel ? prizePanel.Get() : &Object();
    if (prize) {
        // A negative index means there is no layer with that name; layer 5 is used then.
        const int layer = engine::LayerMask::NameToLayer("UI");
        _prize = rewards::PlacePrize(*prize, ProductsContainer::Find(), *parent,
                                     rewards::PreviewPlacement{ModelScale, {0, 0, -15}, true}, layer >= 0 ? layer : 5,
                                     {200, 200});
    }
    if (engine::SceneObject* model = _prize.Get()) {
        const IMission* mission = Mission();
        // Only models that implement IChangingPrize are given the mission, to show what depends on
        // it; other models stay as placed.
        if (engine::Ref<IChangingPrize> changing = model->GetInterface<IChangingPrize>(); changing && mission != nullptr) {
            changing->SetValue(*mission);
        }
    }
    UpdateProgressPanel();
}

void MissionPanelProgress::UpdateProgressPanel() {
    const IMission* mission = Mission();
    if (mission == nullptr) return;
    // Taken is tested first because a claimed mission may be complete as well, and one claimed
    // early may be taken without being complete.
    if (mission->IsTaken()) {
        SetActive(_passed, true);
        SetActive(_progress, false);
        SetActive(_claimButton, false);
        // Raised on every update while the mission is taken, not just at the moment of the claim,
        // so listeners must cope with repeats.
        _onTakenPrize.Invoke();
    } else if (mission->IsComplete()) {
        SetActive(_claimButton, true);
        SetActive(_passed, false);
        SetActive(_progress, false);
    } else {
        SetActive(_progress, true);
        SetActive(_passed, false);
        SetActive(_claimButton, false);
    }
    // A completed day keeps its counter one short of the full; it reads full all the same.
    const int current = mission->IsComplete() ? mission->FinishValue() : mission->CurrentValue();
    // A complete day with target 3 and counter 2 is shown as 3 of 3, while an incomplete one with
    // the same numbers is shown as 2 of 3.
    if (auto* display = _progressPanel.Get()) display->UpdateProgress(current, mission->FinishValue());
}

// Neither tests nor sets the taken mark, so callers must make sure that it runs once per claim.
// The report is sent even when there is no model to pay.
void MissionPanelProgress::GetPrize() {
    const IMission* mission = Mission();
    if (mission == nullptr) return;
    if (engine::SceneObject* model = _prize.Get()) {
        if (engine::Ref<IChangingPrize> changing = model->GetInterface<IChangingPrize>()) changing->GetPrize(*mission, *model);
    }
    if (auto* analytics = _analytics.Get()) analytics->DailyMissionsClaimClicked(mission->CurrentMissionText());
}

void MissionPanelProgress::GetPrizeForReward() {
    const IMission* mission = Mission();
    if (mission == nullptr || mission->IsTaken()) return;
    auto* manager = ScenManager();
    auto* ads = manager ? manager->AdsManager() : nullptr;
    if (ads == nullptr) return;
    // The callback may run after this object is destroyed, so it captures a Ref that it can test
    // rather than `this`.
    const engine::Ref<MissionPanelProgress> self = Self<MissionPanelProgress>();
    ads->ShowRewarded(std::string(RewardedPlacement), [self] {
        // A screen gone meanwhile, or a prize taken by an earlier ad, gets nothing more.
        MissionPanelProgress* part = self.Get();
        const IMission* current = part ? part->Mission() : nullptr;
        if (current == nullptr || current->IsTaken()) return;
        // The row's listener marks the mission taken and tells the presenter here. GetPrize can
        // still pay afterwards because it doesn't look at the mark.
        part->_onGetPrizeRewardOpened.Invoke();
        part->GetPrize();
        // Covers the case where nothing listens to the event. The mission is looked up afresh
        // because the calls above may have changed what the row points to.
        if (IMission* after = part->Mission()) after->IsTakenPrize();
        part->UpdateProgressPanel();
        if (MissionPanel* row = part->_missionPanel.Get()) row->UpdatePanel();
    });
}

}  // namespace packages::screens::missions
