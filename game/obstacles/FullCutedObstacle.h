#pragma once
// An obstacle's reaction to its last cube being cut: an optional animator trigger, then its reward event
// (the dice on it listens there).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/cutting/IAllCubesCut.h"

namespace engine {
class Animator;
}

namespace game::obstacles {

class FullCutedObstacle final : public engine::Behaviour, public IAllCubesCut {
public:
    void Start() override;
    void FullyCut() override;

    engine::Event<>& RewardEvent() { return _rewardEvent; }

    std::string _animTrigger;

private:
    engine::Event<> _rewardEvent;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game::obstacles
