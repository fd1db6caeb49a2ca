#pragma once
// A reference field of a component read from its layout: the object at the path under `key`, or the
// component of the field's type on it, set once the whole layout is built.
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/Json.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"

namespace packages::screens::layout {

template <typename T, typename Field>
void Refer(engine::SceneObject& object, const engine::Json& fields, const char* key, T& component, Field T::*field, LayoutBuild& build) {
    const std::string path = Text(fields, key);
    if (path.empty()) return;
    const engine::Ref<T> ref(&component);
    build.Reference(object, path, [ref, field](engine::SceneObject* target) {
        if (!ref || target == nullptr) return;
        using Handle = std::remove_reference_t<decltype(ref.Get()->*field)>;
        if constexpr (std::is_same_v<Handle, engine::Ref<engine::SceneObject>>) {
            ref.Get()->*field = target;
        } else {
            ref.Get()->*field = target->GetComponent<std::remove_pointer_t<decltype((ref.Get()->*field).Get())>>();
        }
    });
}

}  // namespace packages::screens::layout
