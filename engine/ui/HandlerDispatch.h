#pragma once
// Finding and calling the pointer-handler interfaces on scene objects.
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine::ui {

// The object itself or its nearest active ancestor with an enabled component implementing I.
template <typename I>
SceneObject* FindHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy()) continue;
        for (int i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (c.Enabled() && dynamic_cast<I*>(&c)) return o;
        }
    }
    return nullptr;
}

// Calls fn on every enabled component of the object implementing I; exceptions are logged per callback.
template <typename I, typename F>
void SendTo(SceneObject* object, const char* callback, F&& fn) {
    if (!object || !object->ActiveInHierarchy()) return;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component& c = object->ComponentAt(i);
        if (!c.Enabled()) continue;
        if (auto* handler = dynamic_cast<I*>(&c)) World::Call(&c, callback, [&] { fn(*handler); });
    }
}

}  // namespace engine::ui
