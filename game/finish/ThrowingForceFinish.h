#pragma once
// The catapult's fallback: once started, if no block of the row has ended the level 8 s later, the
// block nearest to the hero is made to finish.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace game::finish {

class SimpleFinish;

class ThrowingForceFinish final : public engine::Behaviour {
public:
    static constexpr float WaitSeconds = 8;
    static constexpr float MaxDistance = 1000;

    void Start() override;

    void StartTimer();
    void SetFinished(bool finished) { _finished = finished; }
    // Forces the block nearest to the hero, unless one has already landed or the level has ended.
    void FindClosestFinish();

    std::vector<engine::Ref<SimpleFinish>> _simpleFinishes;

private:
    engine::Routine Timer();

    engine::Ref<engine::Transform> _hero;
    bool _finished = false;
};

}  // namespace game::finish
