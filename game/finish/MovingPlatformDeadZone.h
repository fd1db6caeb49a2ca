#pragma once
// The moving platform's dead zone: once the hero is in it the blade no longer drives in and the parts
// stop moving.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
namespace game::level {
class Stick;
}

namespace game::finish {

class MovingPlatformDeadZone final : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    std::vector<engine::Ref<engine::Animator>> _partsAnimators;

private:
    engine::Ref<level::Stick> _stick;
};

}  // namespace game::finish
