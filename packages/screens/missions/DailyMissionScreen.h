/*
 * Splits the screen into a view interface, a presenter interface and one implementation of each.
 * The component implements the view and owns the presenter, which keeps a plain reference back to
 * it and so must not outlive it. The presenter asks the view for the container, rows and products
 * at each use, so it follows changes there, while the texts are handed over once at construction.
 */
#pragma once
// The daily-missions screen: the day-prize row, one row per mission of the day, the countdown to the
// next day and, once the day prize is taken, a button to move on to the next day after a rewarded ad.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace engine::ui {
class Button;
}
namespace packages::analytics {
class AnalyticsManager;
}
namespace packages::screens {
class ProductsContainer;
}

namespace packages::screens::missions {

class IMissionL10N;
class IMissionPanel;
class IMissionsContainer;
class MissionPanelProgress;
class TimerDailyMissions;

// What the presenter needs from the screen. The pointers can be null when the scene lacks the
// object, and so can the references inside the row list, so callers check before use.
class DailyMissionScreen {
public:
    virtual ~DailyMissionScreen() = default;
    virtual IMissionsContainer* MissionsContainer() = 0;
    virtual const std::vector<engine::Ref<IMissionPanel>>& MissionPanels() const = 0;
    virtual ProductsContainer* Products() = 0;
};

// What a row is given in StartMissionPanel: access to the shared data, and the calls that report a
// claimed prize.
class DailyMissionScreenPresenter {
public:
    virtual ~DailyMissionScreenPresenter() = default;
    virtual IMissionsContainer* MissionsContainer() = 0;
    virtual IMissionL10N* L10N() = 0;
    virtual ProductsContainer* Container() = 0;
    // A mission prize claimed: the day counter moves on.
    virtual void RewardButtonPressed() = 0;
    // The day prize claimed.
    virtual void MainRewardButtonPressed() = 0;
    // Hands this presenter and an index to each row; the screen calls it once, from Start.
    virtual void StartMissionPanel() = 0;
    virtual void UpdateMissionPanel() = 0;
};

class DailyMissionScreenPresenterImpl final : public DailyMissionScreenPresenter {
public:
    DailyMissionScreenPresenterImpl(DailyMissionScreen& view, engine::Ref<IMissionL10N> l10n)
        : _view(view), _l10N(std::move(l10n)) {}

    IMissionsContainer* MissionsContainer() override { return _view.MissionsContainer(); }
    IMissionL10N* L10N() override { return _l10N.Get(); }
    ProductsContainer* Container() override { return _view.Products(); }
    void RewardButtonPressed() override;
    void MainRewardButtonPressed() override;
    void StartMissionPanel() override;
    void UpdateMissionPanel() override;

private:
    void UpdateRowsAndSave();

    DailyMissionScreen& _view;  // the component that owns this presenter
    engine::Ref<IMissionL10N> _l10N;
};

class DailyMissionScreenMono final : public BaseScreenController, public DailyMissionScreen {
public:
    static constexpr const char* MissionsContainerMonoGoTag = "DailyMissions";
    static constexpr const char* ProductContainerTag = "ProductsContainer";
    static constexpr std::string_view NextDayPlacement = "extra_rkvp";

    // Set by the scene.
    engine::Ref<MissionPanelProgress> missionPanel;
    // Its active state doubles as the permission to skip a day: taking the day prize turns it on
    // and the first granted ad turns it off.
    engine::Ref<engine::ui::Button> resetMissionsButton;
    engine::Ref<engine::SceneObject> _localizationObj;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    IMissionsContainer* MissionsContainer() override { return _missionsContainer.Get(); }
    const std::vector<engine::Ref<IMissionPanel>>& MissionPanels() const override { return _missionPanels; }
    ProductsContainer* Products() override;
    // Null until Awake has run.
    DailyMissionScreenPresenter* Presenter() { return _presenter.get(); }

    void ChangeDay();
    void ResetMissions();

private:
    // Stays empty when no object has the missions tag; the screen then opens but reports, checks
    // and saves nothing.
    engine::Ref<IMissionsContainer> _missionsContainer;
    engine::Ref<ProductsContainer> _products;
    // Comes from the same tagged object as the container.
    engine::Ref<TimerDailyMissions> _timer;
    std::unique_ptr<DailyMissionScreenPresenterImpl> _presenter;
    engine::Ref<IMissionL10N> _l10N;
    engine::Ref<analytics::AnalyticsManager> _analytics;
    // Filled in Awake in child order; the position sets the index a row is started with.
    std::vector<engine::Ref<IMissionPanel>> _missionPanels;
    // Stays empty when missionPanel is not set, and then nothing here shows the reset button.
    engine::Subscription _nextDayShown;
    engine::Subscription _dayChanged;
};

}  // namespace packages::screens::missions
