#pragma once
// The finish zone: takes the hero over when it enters, glides it onto the finish point, lets it grow a
// last blade, shows the aim bar on release and throws the blade spinning with the aimed force.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/hero/IFinishHeight.h"

namespace game::level {
class Control;
}

namespace game::finish {

class FinalAimTask;

class FinishStart : public engine::Behaviour, public level::IFinishHeight {
public:
    static constexpr float PlaceDistance = 0.5f;
    static constexpr float GlideFactor = 0.1f;
    static constexpr int GlideSteps = 50;
    static constexpr float MinSpinForce = 30;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void FinalHeighDone() override;
    void AimTaskDone(float force);

    engine::Ref<FinalAimTask> _finalAimTask;
    bool Finished = false;
    engine::Ref<engine::SceneObject> FinishBlock;
    engine::Ref<engine::Transform> FinishPoint;

    int FinalHeightCalls() const { return _finalHeightCalls; }
    // The aimed throw has been made.
    bool Thrown() const { return _thrown; }

private:
    engine::Routine Place();

    engine::Ref<level::Control> hero;
    int _finalHeightCalls = 0;
    bool _thrown = false;
};

}  // namespace game::finish
