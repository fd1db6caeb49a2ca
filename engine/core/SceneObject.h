/*
 * Holds one node of the scene tree together with the components attached to it. Children and
 * components are owned through unique_ptr, while _parent and _scene are plain back pointers. Local
 * transform values are the stored truth: world getters derive from them and from the parents, and
 * world setters convert back into local values. The component searches use dynamic_cast, so an
 * interface can be asked for as well as a component class, and components marked destroyed are
 * passed over. A new object is outside any scene and inactive in the hierarchy.
 */
#pragma once
// A scene object: name, tag, layer, active flag, its place in the hierarchy, its transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

class SceneObject final : public Trackable {
public:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    // Identity.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    Scene* GetScene() const { return _scene; }

    // Activation.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsBeingDestroyed() const { return _destroying; }

    // Hierarchy.
    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // An index out of range throws std::out_of_range. Children being destroyed still count while
    // they are in the list.
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    // A direct child by name, or a path of names separated by '/'; inactive children are found too.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject* FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const SceneObject& ancestor) const;
    SceneObject& Root();
    SceneObject& CreateChild(std::string name);

    // Transform: local values are stored; world values are derived.
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    void SetPositionAndRotation(Vec3 p, Quat q);

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    void Translate(Vec3 delta, bool worldSpace = false);
    void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());

    // Returns the cached matrix by reference; a later call may rewrite it after a transform
    // change, so copy it to keep an old pose.
    const Mat4& LocalToWorld() const;
    // Inverts the matrix on each call; for many points, keep the result in a local variable.
    Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }
    // Directions are only rotated: neither position nor scale takes part, unlike in
    // TransformPoint.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }
    // Grows whenever this transform or an ancestor changes; lets systems notice moves made by code.
    std::uint64_t TransformVersion() const { return TransformVersionCached(); }
    // Grows whenever any object's transform, parent or layer changes: while it stands still, nothing
    // that follows objects has anything to catch up with.
    static std::uint64_t ChangeEpoch();

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        // The concrete T is known only here, so the copy function is made here; code that later
        // holds a plain Component can still copy the full type through it. A type without a copy
        // constructor leaves _cloner untouched.
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component&>(ref)._cloner = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        // Comes last so that the cloner is in place before the World is told of the component. The
        // move hands over only the pointer, so ref still refers to the same object.
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        // Components are tried in the order they were attached, so the earliest match wins.
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // A handle to the first component that implements the interface I (or is of type I); null when none does.
    template <typename I>
    Ref<I> GetInterface() const {
        return Ref<I>(GetComponent<I>());
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        // Matches are appended; whatever out already holds is kept.
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object hides its whole subtree. An object not yet in a scene counts as
        // inactive, so a search there needs includeInactive to be true.
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        // Depth first, so an object's components come ahead of those of its descendants.
        for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        // Starts at this object itself and ignores the active flags.
        for (const SceneObject* o = this; o; o = o->_parent) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Counts components marked destroyed while they are still in the list, unlike the searches
    // above.
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(static_cast<std::size_t>(index)); }

    template <typename T = SceneObject>
    Ref<T> Self() {
        return Ref<T>(this);
    }

private:
    friend class Scene;
    friend class World;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void MarkTransformDirty();
    // Expects parentActive to be the parent's settled flag, or true for a root. Fills the lists
    // with parents ahead of their children and leaves the calls to the World to the caller.
    void UpdateActiveInHierarchy(bool parentActive, std::vector<SceneObject*>& activated,
                                 std::vector<SceneObject*>& deactivated);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // becomes true once placed in a scene
    // While set, SetActive and SetParent do nothing and searches by name skip the object.
    bool _destroying = false;
    bool _destroyQueued = false;
    Scene* _scene = nullptr;
    // Null for a root, which its scene's root list then owns.
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    // Declared after _children and so destroyed before it: the components go first, then the child
    // objects.
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{};
    Quat _localRotation{};
    Vec3 _localScale{1, 1, 1};
    mutable Mat4 _localToWorld{};
    // True until LocalToWorld first builds the matrix; after that, comparing versions is what
    // reveals a change.
    mutable bool _worldDirty = true;
    mutable std::uint64_t _cachedVersion = 0;
    // Epoch stamp of this object's own last change; TransformVersionCached takes the maximum of it
    // and the ancestors' stamps.
    std::uint64_t _version = 1;
    std::uint64_t TransformVersionCached() const;
};

// These bodies need the complete SceneObject, hence their place after the class. They work once
// Attach has set _object, so not yet in a component's constructor.
template <typename T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <typename I>
Ref<I> Component::GetInterface() const {
    return _object->GetInterface<I>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}

}  // namespace engine
