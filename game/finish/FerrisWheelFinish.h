#pragma once
// The ferris wheel: the hero arriving is taken onto the finish point and grows a blade of 35 by itself;
// one press on the play area tips the blade into the turning wheel, and the first box it breaks sets the
// reward. Until then a plain finish row under the wheel catches a blade that misses every box.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class RigidBody;
}
namespace game::level {
class CamMove;
class Control;
class SwipeComponent;
}  // namespace game::level

namespace game::finish {

class FerrisWheelFinish final : public engine::Behaviour {
public:
    static constexpr float BladeLength = 35;
    static constexpr int ApproachSteps = 40;
    static constexpr float ApproachRate = 0.01f;
    // A growth that makes no progress for this long gives up and lets the hero down.
    static constexpr float StalledGrowthSeconds = 3;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool CanBreakBox() const { return !_rewardChosen; }
    void SetReward(int reward);
    bool Ready() const { return _ready; }
    int Reward() const { return _reward; }

    engine::Ref<engine::Transform> _finishPoint;
    engine::Ref<engine::SceneObject> _additionalFinish;

private:
    engine::Routine Approach();
    engine::Routine Pay();

    bool _finished = false;
    bool _rewardChosen = false;
    bool _ready = false;
    int _reward = 0;
    engine::Ref<level::Control> _hero;
    engine::Ref<level::SwipeComponent> _controlPanel;
    engine::Ref<engine::RigidBody> _heroRigid;
    engine::Ref<engine::Transform> _heroTransform;
    engine::Ref<level::CamMove> _cam;
};

}  // namespace game::finish
