#pragma once
// Places its direct children evenly on a circle, the first at the top and the others clockwise.
#include "engine/core/Component.h"

namespace packages::screens {

class StarsPositionOnCircle final : public engine::Behaviour {
public:
    static constexpr int DegreesInCircle = 360;

    void SetStartPositionOnCircle();

    float radius = 100;
};

}  // namespace packages::screens
