/*
 * After a fixed delay the listed block nearest to the object named "Hero" is forced to finish. The
 * delay begins only when StartTimer is called, and SetFinished(true) before its end cancels the
 * search. A direct call to FindClosestFinish does not look at that flag, only at the hero, the
 * game manager and the blocks.
 */
#include "game/finish/ThrowingForceFinish.h"

#include "engine/core/World.h"
#include "game/finish/SimpleFinish.h"
#include "game/level/GameManager.h"

namespace game::finish {

void ThrowingForceFinish::Start() {
    if (engine::SceneObject* hero = engine::Find("Hero")) _hero = hero;
}

void ThrowingForceFinish::StartTimer() { StartRoutine(Timer()); }

engine::Routine ThrowingForceFinish::Timer() {
    co_await engine::Seconds(WaitSeconds);
    if (!_finished) FindClosestFinish();
}

void ThrowingForceFinish::FindClosestFinish() {
    if (!_hero) return;
    if (const auto* manager = engine::FindObjectOfType<level::GameManager>(); manager != nullptr && manager->IsFinished()) return;
    SimpleFinish* closest = nullptr;
    // Blocks at 1000 or farther are never chosen, and of two equally near blocks the earlier in
    // the list wins.
    float best = MaxDistance;
    for (const auto& ref : _simpleFinishes) {
        SimpleFinish* block = ref.Get();
        if (block == nullptr) continue;
        // A block that has landed (or been switched off by one that did) is already paying.
        if (block->Landed() || block->InEnding() || !block->Enabled()) return;
        const float d = engine::Distance(block->Object().Position(), _hero->Position());
        if (d < best) {
            best = d;
            closest = block;
        }
    }
    if (closest != nullptr) closest->ForceFinish();
}

}  // namespace game::finish
