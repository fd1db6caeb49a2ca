#pragma once
// The final-screen chooser as its presenter sees it: two variants of the won-level screen and what to
// hand the one it shows.
namespace engine {
class SceneObject;
}

namespace packages::screens {

class ChoosingFinalScreen {
public:
    virtual ~ChoosingFinalScreen() = default;
    virtual engine::SceneObject* FinalScreenStandard() const = 0;
    virtual engine::SceneObject* FinalScreenMissionComplete() const = 0;
    virtual int DiamondResult() const = 0;
    virtual int StartsResult() const = 0;
    virtual bool IsShowMissionComplete() const = 0;
    virtual void IsShowMissionComplete(bool show) = 0;
};

class ChoosingFinalScreenPresenter {
public:
    virtual ~ChoosingFinalScreenPresenter() = default;
    virtual void ActivateNeededFinalScreen() = 0;
};

}  // namespace packages::screens
