/*
 * Keeps the setters in function-local statics built on first use, so registering from another
 * static initializer works.
 */
#include "engine/render/animation/AnimationProperties.h"

#include <map>

namespace engine {
namespace {

// std::less<> lets FindFloat search by string_view without building a string. Map nodes stay put
// when others are added, so the pointers Animator caches in Bind remain usable.
std::map<std::string, AnimationProperties::FloatSetter, std::less<>>& FloatSetters() {
    static std::map<std::string, AnimationProperties::FloatSetter, std::less<>> setters;
    return setters;
}

AnimationProperties::ColorSetter& ColorHook() {
    static AnimationProperties::ColorSetter hook;
    return hook;
}

}  // namespace

void AnimationProperties::RegisterFloat(std::string name, FloatSetter setter) {
    FloatSetters()[std::move(name)] = std::move(setter);
}

const AnimationProperties::FloatSetter* AnimationProperties::FindFloat(std::string_view name) {
    const auto& setters = FloatSetters();
    const auto it = setters.find(name);
    return it == setters.end() ? nullptr : &it->second;
}

void AnimationProperties::SetMaterialColorSetter(ColorSetter setter) { ColorHook() = std::move(setter); }

const AnimationProperties::ColorSetter& AnimationProperties::MaterialColorSetter() { return ColorHook(); }

}  // namespace engine
