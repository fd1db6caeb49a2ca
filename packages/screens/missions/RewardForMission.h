#pragma once
// A prize model that pays something itself when its mission's prize is claimed. The diamond prize's
// model shows the mission's diamonds and, on the claim, stores them and flies a burst of diamond icons
// from the model to the global counter.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace packages::screens {
class DiamondFlightManager;
class DynamicChangeableNumber;
class IBaseGameWrapper;
}

namespace packages::screens::missions {

class IMission;

class IChangingPrize {
public:
    virtual ~IChangingPrize() = default;
    virtual void SetValue(const IMission& mission) = 0;
    virtual void GetPrize(const IMission& mission, engine::SceneObject& model) = 0;
};

class RewardForMission final : public engine::Behaviour, public IChangingPrize {
public:
    static constexpr int MaxParticlesOnScreen = 80;

    // Set by the template: the amount text.
    engine::Ref<engine::ui::Text> _count;

    void Awake() override;
    void SetValue(const IMission& mission) override;
    // The diamonds reach the store at once; the flight only shows them arriving.
    void GetPrize(const IMission& mission, engine::SceneObject& model) override;

private:
    engine::Routine Fly(int reward, engine::Ref<engine::SceneObject> model);

    engine::Ref<DynamicChangeableNumber> _diamondMainText;
    engine::Ref<DiamondFlightManager> _diamondFlight;
    engine::Ref<IBaseGameWrapper> _baseWrapper;
};

}  // namespace packages::screens::missions
