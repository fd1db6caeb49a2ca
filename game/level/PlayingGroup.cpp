/*
 * Collects the cubes under its own object at start and records the farthest x among them. A
 * routine then polls until the hero is at or past that x and floored, and after that until its
 * body is no longer kinematic. Only then does it hand the emoji handler the remaining and starting
 * cube counts, once per group.
 */
#include "game/level/PlayingGroup.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/hero/Control.h"
#include "game/cutting/CutableObject.h"
#include "game/cutting/FinderDeepChildren.h"
#include "game/cutting/emojiHandler.h"

namespace game::level {

void PlayingGroup::Start() {
    _hero = engine::FindObjectOfType<Control>();
    for (CutableObject* cube : FinderDeepChildren::FindDeepChild(Object())) {
        _objects.emplace_back(cube);
        LastX = std::max(LastX, cube->GetTransform().Position().x);
    }
    StartCount = static_cast<int>(_objects.size());
    StartRoutine(Check());
}

int PlayingGroup::CubesLeft() const {
    // A reference that has gone null counts as removed. Of 10 cubes, with 3 cut and 2 gone, 5 are
    // left.
    return static_cast<int>(std::count_if(_objects.begin(), _objects.end(), [](const engine::Ref<CutableObject>& cube) {
        const CutableObject* c = cube.Get();
        return c != nullptr && !c->Cut();
    }));
}

bool PlayingGroup::HeroPassedAndLanded() const {
    const Control* hero = _hero.Get();
    return hero != nullptr && hero->GetTransform().Position().x >= LastX && hero->Floored();
}

bool PlayingGroup::HeroFree() const {
    const Control* hero = _hero.Get();
    const auto* body = hero ? hero->GetComponent<engine::RigidBody>() : nullptr;
    return body != nullptr && !body->IsKinematic();
}

engine::Routine PlayingGroup::Check() {
    while (!HeroPassedAndLanded()) co_await engine::Seconds(CheckInterval);
    while (!HeroFree()) co_await engine::Seconds(CheckInterval);
    if (auto* emoji = engine::FindObjectOfType<emojiHandler>()) emoji->SetEmoji(CubesLeft(), StartCount);
}

}  // namespace game::level
