#pragma once
// Reference fields of layout components: a field (or a list) gets the object, or its component of the
// field's type, at a path relative to the object carrying the component, once the layout is built.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/Json.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"

namespace packages::screens::layout {

namespace detail {
template <typename Handle>
void Assign(Handle& handle, engine::SceneObject* target) {
    if constexpr (std::is_same_v<Handle, engine::Ref<engine::SceneObject>>) {
        handle = target;
    } else {
        handle = target->GetComponent<std::remove_pointer_t<decltype(handle.Get())>>();
    }
}
}  // namespace detail

template <typename T, typename Field>
void Refer(engine::SceneObject& object, const engine::Json& fields, const char* key, T& component, Field T::*field,
           LayoutBuild& build) {
    const std::string path = Text(fields, key);
    if (path.empty()) return;
    const engine::Ref<T> ref(&component);
    build.Reference(object, path, [ref, field](engine::SceneObject* target) {
        if (ref && target != nullptr) detail::Assign(ref.Get()->*field, target);
    });
}

// A list of paths into a vector of handles, in order.
template <typename T, typename Handle>
void ReferList(engine::SceneObject& object, const engine::Json& fields, const char* key, T& component,
               std::vector<Handle> T::*field, LayoutBuild& build) {
    const engine::Json& paths = Field(fields, key);
    if (!paths.is_array()) return;
    (component.*field).resize(paths.size());
    const engine::Ref<T> ref(&component);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        build.Reference(object, paths[i].is_string() ? paths[i].get<std::string>() : "", [ref, field, i](engine::SceneObject* target) {
            if (ref && target != nullptr) detail::Assign((ref.Get()->*field)[i], target);
        });
    }
}

}  // namespace packages::screens::layout
