#pragma once
// The state part of a mission row: in progress (the progress display, which is also the button to
// claim early by a rewarded ad), ready to claim (the claim button), or taken. It shows the prize's
// model in the row's prize panel.
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/rewards/PrizeProducts.h"

namespace engine::ui {
class Button;
}
namespace packages::analytics {
class AnalyticsManager;
}

namespace packages::screens::missions {

class IMission;
class IProgressPanel;
class MissionPanel;

class IMissionPanelProgress {
public:
    virtual ~IMissionPanelProgress() = default;
    virtual engine::Event<>& OnGetPrizeRewardOpened() = 0;
    virtual engine::ui::Button* TakePrizeButton() = 0;
    virtual void StartProgressPanel(MissionPanel& row, const rewards::ProductPtr& prize) = 0;
    virtual void UpdateProgressPanel() = 0;
};

class MissionPanelProgress final : public BaseScreenController, public IMissionPanelProgress {
public:
    static constexpr std::string_view ProgressObjectName = "Progress";
    static constexpr std::string_view ClaimButtonName = "ClaimButton";
    static constexpr std::string_view PassedObjectName = "Passed";
    static constexpr std::string_view RewardedPlacement = "mission_rkvp";
    static constexpr float ModelScale = 220;

    // Set by the scene: the parent of the prize model.
    engine::Ref<engine::SceneObject> prizePanel;

    engine::Event<>& OnGetPrizeRewardOpened() override { return _onGetPrizeRewardOpened; }
    engine::Event<>& OnTakenPrize() { return _onTakenPrize; }
    engine::ui::Button* TakePrizeButton() override { return _takePrizeButton.Get(); }
    void StartProgressPanel(MissionPanel& row, const rewards::ProductPtr& prize) override;
    void UpdateProgressPanel() override;

    // The claim: what the prize model pays, and the report.
    void GetPrize();
    // The early claim, after a rewarded ad.
    void GetPrizeForReward();

    engine::SceneObject* PrizeModel() const { return _prize.Get(); }

private:
    void FindParts();
    IMission* Mission() const;

    engine::Event<> _onGetPrizeRewardOpened;
    engine::Event<> _onTakenPrize;
    engine::Ref<engine::SceneObject> _progress, _claimButton, _passed, _prize;
    engine::Ref<IProgressPanel> _progressPanel;
    engine::Ref<engine::ui::Button> _takePrizeButton, _getPrizeForRewardButton;
    engine::Ref<analytics::AnalyticsManager> _analytics;
    engine::Ref<MissionPanel> _missionPanel;
    bool _isFirstLaunch = false;
};

}  // namespace packages::screens::missions
