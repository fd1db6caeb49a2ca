#pragma once
// Helpers for component builders: reference fields (one path, or a list of paths) resolved once the
// layout is built, plain components, and methods of a component bound by name.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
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

// The component's field gets the object at the path under `key` (or that object's component of the
// field's type) once the layout is built.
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

// The list field gets, entry by entry, the objects at the paths listed under `key` (or their components
// of the list's handle type) once the layout is built; an entry whose path leads nowhere stays empty.
template <typename T, typename Item>
void ReferList(engine::SceneObject& object, const engine::Json& fields, const char* key, T& component,
               std::vector<engine::Ref<Item>> T::*list, LayoutBuild& build) {
    const engine::Json& paths = Field(fields, key);
    if (!paths.is_array()) return;
    (component.*list).resize(paths.size());
    const engine::Ref<T> ref(&component);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string path = paths[i].is_string() ? paths[i].get<std::string>() : std::string();
        build.Reference(object, path, [ref, list, i](engine::SceneObject* target) {
            if (!ref || target == nullptr) return;
            if constexpr (std::is_same_v<Item, engine::SceneObject>) {
                (ref.Get()->*list)[i] = target;
            } else {
                (ref.Get()->*list)[i] = target->GetComponent<Item>();
            }
        });
    }
}

template <typename T>
void AddPlainComponent(const char* type) {
    LayoutRegistry::Instance().AddComponent(type, [](engine::SceneObject& object, const engine::Json&, LayoutBuild&) {
        object.AddComponent<T>();
    });
}

// "Type.Method" calls the method of the target's component T.
template <typename T>
void AddComponentMethod(const std::string& name, void (T::*method)()) {
    LayoutRegistry::Instance().AddMethod(name, [method, name](engine::SceneObject& target, const std::string&) {
        if (T* component = target.GetComponent<T>()) {
            (component->*method)();
        } else {
            engine::Log::Error("Layout binding " + name + ": " + target.Name() + " has no such component");
        }
    });
}

// An event field of bindings: its listeners call them.
template <typename Event>
void BindEvent(const engine::SceneObject& object, const engine::Json& fields, const char* key, Event& event, LayoutBuild& build) {
    if (const engine::Json& bindings = Field(fields, key); !bindings.is_null()) {
        if (auto action = build.Action(object, bindings); action) event.AddListener(action);
    }
}

}  // namespace packages::screens::layout
