#include "game/finish/PlayerFixPositionMono.h"

#include "game/finish/PlayerFixPositionImpl.h"

namespace game::finish {

void PlayerFixPositionMono::Awake() { Presenter(); }

PlayerFixPositionPresenter& PlayerFixPositionMono::Presenter() {
    // A copy of the object gets a presenter of its own on first use.
    if (!_presenter) _presenter = std::make_unique<PlayerFixPositionImpl>(*this);
    return *_presenter;
}

void PlayerFixPositionMono::StopMove(engine::Collider& collider) { Presenter().StopMovePlayer(collider); }

}  // namespace game::finish
