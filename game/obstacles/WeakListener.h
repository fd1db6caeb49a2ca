#pragma once
// A listener that calls one of a component's methods for as long as the component lives: the event may
// belong to an object that outlives it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game::obstacles {

template <typename T>
engine::ListenerId ListenWhileAlive(engine::Event<>& event, T& self, void (T::*method)()) {
    engine::Ref<T> ref = self.template Self<T>();
    return event.AddListener([ref, method] {
        if (T* alive = ref.Get()) (alive->*method)();
    });
}

}  // namespace game::obstacles
