#pragma once
// On the final screen's root: picks, once at start, which variant of the won-level screen shows, and
// passes every reward and stars call on to the variant that shows.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/screens/IFinalScreen.h"
#include "packages/screens/final/ChoosingFinalScreen.h"

namespace packages::screens {

class ChoosingFinalScreenMono final : public engine::Behaviour, public ChoosingFinalScreen, public IFinalScreen {
public:
    void Awake() override;
    void Start() override;

    engine::SceneObject* FinalScreenStandard() const override { return finalScreenStandard.Get(); }
    engine::SceneObject* FinalScreenMissionComplete() const override { return finalScreenMissionComplete.Get(); }
    int DiamondResult() const override { return _diamondResult; }
    int StartsResult() const override { return _startsResult; }
    bool IsShowMissionComplete() const override { return _isShowMissionComplete; }
    void IsShowMissionComplete(bool show) override { _isShowMissionComplete = show; }

    void SetStarsResult(int starsCount) override;
    void SetDiamondResult(int diamondsCount) override;

    // The variant picked at start; null before.
    IFinalScreen* ActiveFinalScreen() const;

    // Set by the scene.
    engine::Ref<engine::SceneObject> finalScreenStandard;
    engine::Ref<engine::SceneObject> finalScreenMissionComplete;
    bool _isShowMissionComplete = false;

private:
    int _diamondResult = 20;
    int _startsResult = 0;
    bool _chosen = false;
    std::unique_ptr<ChoosingFinalScreenPresenter> _presenter;
};

}  // namespace packages::screens
