/*
 * The component lends its presenter the wheel's transform, the animator, the game manager and the
 * engine's waits, and owns it in return.
 */
#pragma once
// The wheel finish's view component on the wheel object: creates its presenter and runs its routines.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/finish/WheelFinish.h"
#include "game/finish/WheelFinishPresenter.h"

namespace game::finish {

class WheelFinishPresenter;

class WheelFinishMono final : public engine::Behaviour, public WheelFinish {
public:
    // The preferences key read by GetDiamondReward; a missing entry counts as 0.
    static constexpr const char* DiamondProperty = "LevelDiamonds";

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    int GetDiamondReward() const override;
    // The object carrying this component is itself the wheel, so it is the one that turns and the
    // centre of the pull.
    engine::Transform& WheelTransform() override { return Object(); }
    level::GameManager* GameState() override { return _gameManager.Get(); }
    engine::Animator* WheelAnimator() override { return animator.Get(); }
    finish::PlayerFixPosition* PlayerFixPosition() override;
    engine::WaitAwaiter WaitFixedUpdate() override { return engine::NextFixedStep(); }
    void Finish(engine::Collider& collider, int reward) override;
    engine::WaitAwaiter WaitSeconds(float seconds) override { return engine::Seconds(seconds); }

    // Use this instead of _presenter, which is empty until the first call.
    WheelFinishPresenter& Presenter();

    engine::Ref<engine::Animator> animator;

private:
    // The presenter refers back to this component, so owning it here ties its life to the view's.
    std::unique_ptr<WheelFinishPresenter> _presenter;
    // Null until Start has found the manager.
    engine::Ref<level::GameManager> _gameManager;
};

}  // namespace game::finish
