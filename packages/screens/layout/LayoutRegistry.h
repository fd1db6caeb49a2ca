#pragma once
// What a screen layout may name: component types with their field readers, methods that buttons and
// events call ("Type.Method" on a named object), tags and animator sets. Each package registers its
// own; the layout checker reports a layout that names anything not registered here.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/Json.h"

namespace engine {
class SceneObject;
class AnimatorController;
}

namespace packages::screens {

class LayoutBuild;

class LayoutRegistry {
public:
    using ComponentBuilder = std::function<void(engine::SceneObject& object, const engine::Json& fields, LayoutBuild& build)>;
    using Method = std::function<void(engine::SceneObject& target, const std::string& argument)>;
    using AnimatorMaker = std::function<std::shared_ptr<const engine::AnimatorController>()>;

    static LayoutRegistry& Instance();

    void AddComponent(std::string type, ComponentBuilder builder);
    void AddMethod(std::string name, Method method);
    void AddTag(std::string tag);
    void AddAnimator(std::string name, AnimatorMaker maker);

    const ComponentBuilder* FindComponent(std::string_view type) const;
    const Method* FindMethod(std::string_view name) const;
    bool HasTag(std::string_view tag) const;
    std::shared_ptr<const engine::AnimatorController> Animator(std::string_view name) const;
    bool HasAnimator(std::string_view name) const;

private:
    std::map<std::string, ComponentBuilder, std::less<>> _components;
    std::map<std::string, Method, std::less<>> _methods;
    std::map<std::string, AnimatorMaker, std::less<>> _animators;
    mutable std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> _animatorCache;
    std::vector<std::string> _tags;
};

// Field readers shared by the component builders; a missing field keeps the given default.
namespace layout {
// The value at key, or a null value when the object has none.
const engine::Json& Field(const engine::Json& object, std::string_view key);
float Number(const engine::Json& fields, std::string_view key, float fallback);
int Integer(const engine::Json& fields, std::string_view key, int fallback);
bool Flag(const engine::Json& fields, std::string_view key, bool fallback);
std::string Text(const engine::Json& fields, std::string_view key, std::string fallback = {});
engine::Vec2 Vector(const engine::Json& value, engine::Vec2 fallback);
engine::Color Colour(const engine::Json& value, engine::Color fallback);
}  // namespace layout

}  // namespace packages::screens
