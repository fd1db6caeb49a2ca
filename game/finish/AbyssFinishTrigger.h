#pragma once
// The bottom of the abyss: the blade coming down into it stops there for good, the camera turns to the
// second abyss view, and the abyss is told the fall is over.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game::level {
class CamMove;
class Stick;
}  // namespace game::level

namespace game::finish {

class AbyssFinishTrigger final : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Event<> Finished;

private:
    engine::Ref<level::Stick> _stick;
    engine::Ref<level::CamMove> _camera;
    bool _done = false;
};

}  // namespace game::finish
