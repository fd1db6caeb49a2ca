/*
 * Links a component to the current World, which runs its enable and disable callbacks and its
 * routines. The life-cycle flags decide whether a change of the enabled flag reaches the World at
 * all.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

const std::string& Component::Name() const { return _object->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // With no object, or once destroyed, just the flag changes and no callback follows.
    if (!_object || _destroyed) return;
    World& world = World::Require();
    if (enabled) {
        // Before Awake or under an inactive object the flag alone is kept; _enabledCalled stops a
        // second OnEnable.
        if (_awoken && _object->ActiveInHierarchy() && !_enabledCalled) world.EnableComponent(*this);
    } else if (_enabledCalled) {
        world.DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _object && _object->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) { return World::Require().Routines().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { World::Require().Routines().Stop(handle); }
void Component::StopAllRoutines() { World::Require().Routines().StopAll(*this); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates with malloc, so the buffer must go back through free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace engine
