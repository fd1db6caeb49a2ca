#pragma once
// Fixes the hero to the wheel: it stops playing, its blade goes, and it turns with the wheel.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/finish/PlayerFixPosition.h"

namespace game::level {
class Control;
}

namespace game::finish {

class PlayerFixPositionImpl final : public PlayerFixPositionPresenter {
public:
    explicit PlayerFixPositionImpl(PlayerFixPosition& view) : _view(view) {}

    void PlayerTrigger(engine::Collider& collider) override;
    void StopMovePlayer(engine::Collider& collider) override;

private:
    engine::Routine Attach(engine::Ref<level::Control> hero);

    PlayerFixPosition& _view;
    bool _isFirst = false;
};

}  // namespace game::finish
