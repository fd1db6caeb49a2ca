/*
 * Joins an engine component to the view interface: the transform, waits and routines are supplied
 * here, while StopMove is passed on through Presenter().
 */
#pragma once
// The hero-fixing view on the wheel object; its presenter does the work.
#include <memory>

#include "engine/core/Component.h"
#include "game/finish/PlayerFixPosition.h"

namespace game::finish {

class PlayerFixPositionMono final : public engine::Behaviour, public PlayerFixPosition {
public:
    void Awake() override;

    engine::Transform& WheelTransform() override { return Object(); }
    engine::WaitAwaiter WaitSeconds(float seconds) override { return engine::Seconds(seconds); }
    void PlayCoroutine(engine::Routine routine) override { StartRoutine(std::move(routine)); }
    void StopMove(engine::Collider& collider) override;

    PlayerFixPositionPresenter& Presenter();

private:
    // Holds a reference back to this view, so it must not outlive it.
    std::unique_ptr<PlayerFixPositionPresenter> _presenter;
};

}  // namespace game::finish
