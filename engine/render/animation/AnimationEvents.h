#pragma once
// Named methods that animation events can call. Register once at start-up:
//   AnimationEvents::Register<FlyPlayer>("FinishMove", &FlyPlayer::FinishMove);
// An event then calls that method on every component of the animator's object whose type registered it.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/render/animation/AnimatorHash.h"

namespace engine {

class SceneObject;

class AnimationEvents {
public:
    template <typename T>
    static void Register(std::string_view method, void (T::*fn)()) {
        static_assert(std::is_base_of_v<Component, T>);
        Add(method, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
            [fn](Component& c) { (dynamic_cast<T&>(c).*fn)(); });
    }

    // Calls the method on every matching component, each exception caught and logged;
    // returns how many components received it.
    static int Send(SceneObject& target, std::string_view method) { return Send(target, AnimatorHash(method)); }
    static int Send(SceneObject& target, int methodHash);
    static bool IsRegistered(std::string_view method);

private:
    using Matches = bool (*)(Component&);
    static void Add(std::string_view method, Matches matches, std::function<void(Component&)> call);
};

}  // namespace engine
