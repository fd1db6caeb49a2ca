#pragma once
// A finish object that can end the level for a hero who came to rest near it without landing on it.
#include "engine/core/Math.h"

namespace game::finish {

class IFallbackFinish {
public:
    virtual ~IFallbackFinish() = default;
    // Where the object lies now (parts move); the nearest one to a stopped hero finishes.
    virtual engine::Vec3 FallbackPosition() const = 0;
    // A landing on this object or its finish is already being paid.
    virtual bool FinishUnderway() const = 0;
    // Ends the level as if the hero had landed here.
    virtual void FinishForStoppedHero() = 0;
};

}  // namespace game::finish
