#pragma once
// A power obstacle throws the hero up and back: off whatever it rides, free in every axis, with one
// push; the hero control fails the level a second later.
#include "engine/core/Math.h"

namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine

namespace game::level {

struct HeroKnockback {
    static constexpr engine::Vec3 Force{0, 500, -2000};
    static constexpr double FailDelay = 1.0;

    static void Launch(engine::SceneObject& hero, engine::RigidBody& body);
};

}  // namespace game::level
