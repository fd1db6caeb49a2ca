#pragma once
// A trigger on the catapult's throwing path: the blade passing it runs the actions bound to it, once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game::finish {

class ThrowingFinishTriggerBox final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Event<> _triggerEvent;
};

}  // namespace game::finish
