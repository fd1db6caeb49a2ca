#pragma once
// The drum's trigger: the blade or the hero reaching the drum turns the camera to it; two hooks stop the
// hero and make the blade and the hero turn with the drum.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::finish {

class DrumFinishTrigger final : public engine::Behaviour {
public:
    static constexpr float BladeRange = 1000;

    void OnTriggerEnter(engine::Collider& other) override;
    void DisactiveHero();
    void SetDrumAsStickParent();

    engine::Ref<engine::Transform> _drumObj;
};

}  // namespace game::finish
