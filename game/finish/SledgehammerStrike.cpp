/*
 * A trigger contact claims one unfinished hero, a stepwise glide brings it to the stand point, and
 * the shared aim panel is then given this object as the receiver of its tap. The tap comes back
 * through AimSet, which starts the swing and, after SwingSeconds, passes the power factor to the
 * hammer. _hero keeps out a second contact, and _struck a second tap.
 */
#include "game/finish/SledgehammerStrike.h"

#include "engine/physics/Collider.h"
#include "engine/render/animation/Animator.h"
#include "game/finish/FinishReward.h"
#include "game/finish/SledgehammerFinish.h"
#include "game/finish/ThrowingFinishAim.h"
#include "game/hero/Control.h"

namespace game::finish {

namespace {
constexpr float kGlide = 0.1f;
constexpr float kStandDistance = 0.3f;
}  // namespace

void SledgehammerStrike::OnTriggerEnter(engine::Collider& other) {
    if (_hero || !other.Object().CompareTag("Player")) return;
    auto* hero = other.Object().GetComponent<level::Control>();
    if (hero == nullptr || hero->Finished()) return;
    _hero = hero;
    TakeOverHero(*hero);
    StartRoutine(Approach());
}

engine::Routine SledgehammerStrike::Approach() {
    // Each step covers a tenth of the remaining gap, so 1.0 becomes 0.9 and then 0.81; the hero
    // never lands exactly, hence the 0.3 tolerance. Without a stand point the glide is skipped and
    // the panel still opens.
    while (_hero && _standPoint && engine::Distance(_hero->Object().Position(), _standPoint->Position()) > kStandDistance) {
        engine::Transform& hero = _hero->Object();
        hero.SetPosition(engine::Lerp(hero.Position(), _standPoint->Position(), kGlide));
        hero.SetRotation(engine::Slerp(hero.Rotation(), engine::Quat::Identity(), kGlide));
        co_await engine::NextFixedStep();
    }
    if (auto* aim = FindAimPanel()) {
        aim->SetThrowingFinish(*this);
        aim->ActivePanel();
    }
}

void SledgehammerStrike::AimSet(float kf) {
    if (_struck) return;
    _struck = true;
    StartRoutine(Strike(kf));
}

engine::Routine SledgehammerStrike::Strike(float kf) {
    if (auto* animator = _hammerAnimator.Get()) animator->SetTrigger("Hit");
    co_await engine::Seconds(SwingSeconds);
    if (auto* hammer = _sledgehammer.Get()) hammer->SetFinish(kf);
}

}  // namespace game::finish
