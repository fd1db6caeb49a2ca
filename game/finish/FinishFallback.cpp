/*
 * Watches the hero after the throw and ends the level if it comes to rest with nothing else
 * paying. Each fixed step compares the hero's position with the last one and asks the finish
 * objects and the GameManager whether an end is under way. After enough unbroken rest it takes the
 * blade's resting point, picks the closest finish object and lets that one finish, once.
 */
#include "game/finish/FinishFallback.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/finish/FinishStart.h"
#include "game/finish/IFallbackFinish.h"
#include "game/hero/Control.h"
#include "game/level/GameManager.h"
#include "game/hero/Stick.h"

namespace game::finish {

void FinishFallback::Start() { _zone = GetComponent<FinishStart>(); }

void FinishFallback::FixedUpdate() {
    const FinishStart* zone = _zone.Get();
    const level::Control* hero = level::Control::Instance.Get();
    if (_fellBack || zone == nullptr || hero == nullptr || !zone->Thrown()) return;
    const engine::Vec3 position = hero->Object().Position();
    // The limit is a distance per step, so it depends on the step length: with steps of 0.02 s it
    // means slower than 0.5 units a second.
    const bool stopped = engine::Distance(position, _lastHero) < StoppedDistance;
    _lastHero = position;
    const auto candidates = engine::FindObjectsOfType<IFallbackFinish>();
    bool underway = false;
    for (const IFallbackFinish* candidate : candidates) underway = underway || candidate->FinishUnderway();
    if (const engine::SceneObject* manager = engine::Find("GameManager")) {
        if (const auto* controller = manager->GetComponent<level::GameManager>()) underway = underway || controller->IsFinished();
    }
    // One moving step or a finish under way sets the clock back to zero, so separate short rests
    // do not add up.
    _stoppedFor = stopped && !underway ? _stoppedFor + engine::Time::FixedDeltaTime() : 0;
    if (_stoppedFor < StoppedSeconds) return;
    // Latched before the search, so a level without a usable finish object logs the error once
    // instead of on every step.
    _fellBack = true;
    IFallbackFinish* nearest = Nearest(RestingPoint(position));
    if (nearest == nullptr) {
        engine::Log::Error("Finish: the hero stopped in the finish zone and no finish object can end the level");
        return;
    }
    engine::Log::Info(engine::Cat("Finish: the hero stopped at x ", position.x, "; the nearest finish ends the level"));
    nearest->FinishForStoppedHero();
}

engine::Vec3 FinishFallback::RestingPoint(engine::Vec3 hero) const {
    // The thrown blade rests on whichever end is lower: its foot when it stuck upright with the hero on
    // top, its far end with the hero when it came down tip first.
    const level::Stick* stick = level::Stick::Instance.Get();
    // Without a blade or its end point the hero's own position has to do.
    if (stick == nullptr || !stick->end) return hero;
    const engine::Vec3 foot = stick->Object().Position();
    const engine::Vec3 tip = stick->end->Position();
    return foot.y < tip.y ? foot : tip;
}

IFallbackFinish* FinishFallback::Nearest(engine::Vec3 point) const {
    IFallbackFinish* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // Along the finish only: a blade resting high above a part is still over it.
    for (IFallbackFinish* candidate : engine::FindObjectsOfType<IFallbackFinish>()) {
        // A disabled finish is passed over. A candidate that is no Behaviour has no enabled state
        // to check and stays in.
        if (const auto* component = dynamic_cast<const engine::Behaviour*>(candidate); component && !component->Enabled()) continue;
        // With the point at x 10, parts at 4 and 13 are 6 and 3 away, so the second wins. Null
        // comes back when no candidate is left.
        const float distance = std::abs(candidate->FallbackPosition().x - point.x);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace game::finish
