#pragma once
// Sets the hero model's height; bound to a button or an animation event.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace game::fx {

class ChangeHeroHeight final : public engine::Behaviour {
public:
    void ChangeHeight() {
        const engine::Vec3 p = Object().LocalPosition();
        Object().SetLocalPosition({p.x, heroHeight, p.z});
    }

    float heroHeight = 0;
};

}  // namespace game::fx
