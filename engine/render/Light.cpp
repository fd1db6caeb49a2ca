/*
 * Keeps the enabled lights in one list, joined in OnEnable and left in OnDisable, from which Main
 * picks the light to use.
 */
#include "engine/render/Light.h"

#include "engine/core/SceneObject.h"
#include "engine/render/EnabledList.h"

namespace engine {
namespace {
EnabledList<Light>& List() {
    static EnabledList<Light> list;
    return list;
}
}  // namespace

Vec3 Light::Direction() const { return GetTransform().Forward(); }

void Light::OnEnable() { List().Add(*this, _slot); }
void Light::OnDisable() { List().Remove(_slot); }

Light* Light::Main() {
    List().Compact([](Light& l) -> ListSlot& { return l._slot; });
    for (const auto& l : List().Items()) {
        // An item may yield null, so the search goes on to the next.
        if (Light* light = l.Get()) return light;
    }
    return nullptr;
}

}  // namespace engine
