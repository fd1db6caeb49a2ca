#pragma once
// One reward ring of the abyss: the hero or the blade passing it adds its award to the abyss, once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class ParticleSystem;
}

namespace game::finish {

class AbyssFinish;

class CircleController final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    bool Passed() const { return _passed; }

    int _award = 10;
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::Collider> _selfTrigger;
    engine::Ref<engine::SceneObject> _circle;
    engine::Ref<AbyssFinish> _abyssFinish;

private:
    bool _passed = false;
};

// Whether the collider is the hero or a part of the blade.
bool IsHeroOrBlade(const engine::Collider& other);

}  // namespace game::finish
