/*
 * Keeps what a layout can refer to by name (component builders, methods, tags and animator makers)
 * in one shared registry, and reads typed values out of a layout's JSON. Lookups of an unknown
 * component, method or animator give null, which callers must check. Animators are made at the
 * first request and then served from a cache. The readers in the layout namespace answer a missing
 * or mistyped value with the caller's fallback, or with a null value from Field.
 */
#include "packages/screens/layout/LayoutRegistry.h"

#include <algorithm>
#include <charconv>

#include "engine/render/animation/AnimatorController.h"

namespace packages::screens {

LayoutRegistry& LayoutRegistry::Instance() {
    // Built at the first call, so code that registers during static initialisation finds it ready
    // whatever the order of the source files.
    static LayoutRegistry registry;
    return registry;
}

void LayoutRegistry::AddComponent(std::string type, ComponentBuilder builder) { _components[std::move(type)] = std::move(builder); }
void LayoutRegistry::AddMethod(std::string name, Method method) { _methods[std::move(name)] = std::move(method); }
void LayoutRegistry::AddTag(std::string tag) {
    if (!HasTag(tag)) _tags.push_back(std::move(tag));
}
// Register a maker before its name is first requested: from then on Animator answers from the
// cache and does not look at the maker.
void LayoutRegistry::AddAnimator(std::string name, AnimatorMaker maker) { _animators[std::move(name)] = std::move(maker); }

// The pointer leads to the registry's own entry, so the caller must not delete it, and registering
// the same type again changes what it calls.
const LayoutRegistry::ComponentBuilder* LayoutRegistry::FindComponent(std::string_view type) const {
    auto it = _components.find(type);
    return it == _components.end() ? nullptr : &it->second;
}

const LayoutRegistry::Method* LayoutRegistry::FindMethod(std::string_view name) const {
    auto it = _methods.find(name);
    return it == _methods.end() ? nullptr : &it->second;
}

bool LayoutRegistry::HasTag(std::string_view tag) const {
    return tag == "Untagged" || std::find(_tags.begin(), _tags.end(), tag) != _tags.end();
}

bool LayoutRegistry::HasAnimator(std::string_view name) const { return _animators.contains(name); }

std::shared_ptr<const engine::AnimatorController> LayoutRegistry::Animator(std::string_view name) const {
    if (auto cached = _animatorCache.find(name); cached != _animatorCache.end()) return cached->second;
    auto it = _animators.find(name);
    if (it == _animators.end()) return nullptr;
    auto controller = it->second();
    // Each later request for the name shares this one controller; a null from the maker is kept as
    // well, so it is not asked again.
    _animatorCache.emplace(std::string(name), controller);
    return controller;
}

namespace layout {
const engine::Json& Field(const engine::Json& object, std::string_view key) {
    // Static, so the reference given for a missing key outlives the call. A found value is a
    // reference into the object, which the caller must keep alive.
    static const engine::Json none;
    auto it = object.find(key);
    return it == object.end() ? none : *it;
}


float Number(const engine::Json& fields, std::string_view key, float fallback) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_number() ? it->get<float>() : fallback;
}

int Integer(const engine::Json& fields, std::string_view key, int fallback) {
    auto it = fields.find(key);
    // A value written as 3.0 is stored as a floating-point number and gives the fallback here,
    // while Number takes both 3 and 3.0.
    return it != fields.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool Flag(const engine::Json& fields, std::string_view key, bool fallback) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string Text(const engine::Json& fields, std::string_view key, std::string fallback) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_string() ? it->get<std::string>() : fallback;
}

engine::Vec2 Vector(const engine::Json& value, engine::Vec2 fallback) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return fallback;
    return {value[0].get<float>(), value[1].get<float>()};
}

engine::Color Colour(const engine::Json& value, engine::Color fallback) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return fallback;
        float channels[4] = {1, 1, 1, 1};
        // Each pair of hex digits fills one channel: "#FF8000" gives 1, 128 / 255 (about 0.5) and
        // 0, and alpha keeps its 1 because the loop ends after three pairs.
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            unsigned byte = 0;
            const char* begin = text.data() + 1 + i * 2;
            // Both characters must be hex digits; a pair such as "8G" stops the parse after one
            // and rejects the whole colour.
            if (std::from_chars(begin, begin + 2, byte, 16).ptr != begin + 2) return fallback;
            channels[i] = static_cast<float>(byte) / 255.0f;
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return fallback;
            // Array channels are taken as they are, neither divided by 255 nor clamped, so full
            // red is [1, 0, 0].
            channels[i] = value[i].get<float>();
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    return fallback;
}

}  // namespace layout
}  // namespace packages::screens
