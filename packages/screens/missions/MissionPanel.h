#pragma once
// A row of the daily-missions screen: a mission of the current day (or, numbered -1, the day prize),
// its task text, its prize and its progress part.
#include <vector>

#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"
#include "packages/screens/rewards/PrizeProducts.h"

namespace engine::ui {
class Text;
}
namespace packages::screens {
class ProductsContainer;
}

namespace packages::screens::missions {

class DailyMissionScreenPresenter;
class IMission;
class IMissionPanelProgress;

class IMissionPanel {
public:
    virtual ~IMissionPanel() = default;
    virtual void UpdatePanel() = 0;
    virtual void StartMissionPanel(DailyMissionScreenPresenter& presenter, int panelNumber) = 0;
    virtual void RefreshPanel() = 0;
};

class MissionPanel : public BaseScreenController, public IMissionPanel {
public:
    static constexpr int ProductIdPrize = rewards::MissionDiamondsPrizeId;

    void OnEnable() override;

    void StartMissionPanel(DailyMissionScreenPresenter& presenter, int panelNumber) override;
    void RefreshPanel() override;
    void UpdatePanel() override;

    virtual int GetIdPrize() const { return ProductIdPrize; }
    // The row's mission, looked up in the container each time; null when there is none.
    IMission* CurrentMission() const;
    const rewards::ProductPtr& Reward() const { return _reward; }
    int PanelNumber() const { return _panelNumber; }
    IMissionPanelProgress* Progress() const { return _missionPanelProgress.Get(); }
    // The taken mark, the prize recorded as owned and equipped, and its selection event.
    void SetPrizeReceived();

protected:
    virtual void AddedListeners(DailyMissionScreenPresenter& presenter);
    // A claim goes through only for a prize not taken yet.
    bool Claimable() const;
    // The claim button and the early claim: the prize taken, then `counted` tells the screen.
    void BindClaims(DailyMissionScreenPresenter& presenter, void (*counted)(DailyMissionScreenPresenter&));

    DailyMissionScreenPresenter* _presenter = nullptr;  // the screen's, which owns the rows

private:
    int _panelNumber = 0;
    bool _started = false;
    engine::Ref<engine::ui::Text> _missionTask;
    engine::Ref<ProductsContainer> _productsContainer;
    engine::Ref<IMissionPanelProgress> _missionPanelProgress;
    std::vector<const Product*> _availableProducts;
    rewards::ProductPtr _reward;
};

class MissionPanelPrize final : public MissionPanel {
public:
    static constexpr int ProductIdPrize = rewards::DayDiamondsPrizeId;
    int GetIdPrize() const override { return ProductIdPrize; }

protected:
    void AddedListeners(DailyMissionScreenPresenter& presenter) override;
};

}  // namespace packages::screens::missions
