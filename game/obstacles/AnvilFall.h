#pragma once
// An anvil that drops on the cauldron's enemies: it kills the enemy it falls into and clangs once on its
// first landing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::obstacles {

class InteractiveObstacleSound;

class AnvilFall final : public engine::Behaviour {
public:
    static constexpr float HookVolume = 0.5f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool FirstFall() const { return _firstFall; }

private:
    void Play(int clip);

    bool _firstFall = false;
    engine::Ref<InteractiveObstacleSound> _soundController;
};

}  // namespace game::obstacles
