#pragma once
// The gate of a moving platform: the hero passing it remembers the platform's respawn point as its safe
// place (a continue after a fall puts it there), and a blade passing it is let go of its parent.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::level {
class ReturningPlayerToGame;
}

namespace game::obstacles {

class FailMovePlatform final : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::SceneObject> dotRespawn;

private:
    engine::Ref<level::ReturningPlayerToGame> _returningPlayerToGame;
    bool _first = false;
};

}  // namespace game::obstacles
