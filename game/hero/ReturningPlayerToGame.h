#pragma once
// The hero's memory of safe positions, used by the continue after a fail.
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace game::level {

class ReturningPlayerToGame {
public:
    virtual ~ReturningPlayerToGame() = default;
    virtual engine::Vec3 LastPosition() const = 0;
    virtual void SetLastPosition(engine::Vec3 position) = 0;
    virtual void SetLastPosition(engine::Transform& hero) = 0;
    virtual void ReturnHeroToLastPosition() = 0;
    virtual void ReturnHeroToPreviousPosition() = 0;
};

}  // namespace game::level
