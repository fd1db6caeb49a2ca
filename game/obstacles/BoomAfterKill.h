#pragma once
// A killed enemy that bursts: its particles play, its figure goes and the object is removed 1 s later.
#include "engine/core/Component.h"
#include "game/obstacles/AfterKill.h"

namespace game::obstacles {

class BoomAfterKill final : public engine::Behaviour, public AfterKill {
public:
    static constexpr float RemoveDelay = 1.0f;
    static constexpr const char* SkeletonName = "metarig_enemy";

    void AfterKillAction() override;
};

}  // namespace game::obstacles
