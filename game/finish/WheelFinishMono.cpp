/*
 * Engine callbacks are turned into presenter routines that run on this component: Start begins the
 * rotation, a trigger entry the pull, and Finish, called by a platform, the payout.
 */
#include "game/finish/WheelFinishMono.h"

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/finish/FinishReward.h"
#include "game/finish/PlayerFixPositionMono.h"
#include "game/finish/WheelFinishImpl.h"
#include "game/level/GameManager.h"

namespace game::finish {

void WheelFinishMono::Awake() { Presenter(); }

// Built on first use, so it does not matter whether Awake came first. Later calls return the same
// presenter, which keeps one finished flag for all routines.
WheelFinishPresenter& WheelFinishMono::Presenter() {
    if (!_presenter) _presenter = std::make_unique<WheelFinishImpl>(*this);
    return *_presenter;
}

void WheelFinishMono::Start() {
    ResetLevelDiamonds();
    // Without a game manager the wheel still turns and opens, but no final state is reported.
    if (engine::SceneObject* manager = engine::Find("GameManager")) _gameManager = manager->GetComponent<level::GameManager>();
    StartRoutine(Presenter().Rotate());
}

void WheelFinishMono::OnTriggerEnter(engine::Collider& other) { StartRoutine(Presenter().MagnetFromCenter(other)); }

int WheelFinishMono::GetDiamondReward() const { return engine::Preferences::GetInt(DiamondProperty, 0); }

finish::PlayerFixPosition* WheelFinishMono::PlayerFixPosition() { return GetComponent<PlayerFixPositionMono>(); }

void WheelFinishMono::Finish(engine::Collider& collider, int reward) { StartRoutine(Presenter().FinishAnimation(collider, reward)); }

}  // namespace game::finish
