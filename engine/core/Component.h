#pragma once
// The base of everything attached to a scene object, with the life-cycle callbacks the engine calls.
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
using Transform = SceneObject;  // every scene object carries its own transform
class Collider;
struct Collision;
class World;
class Routine;

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Component : public Trackable {
public:
    Component() = default;
    // A copy belongs to no object until it is attached; flags of its life so far are not copied.
    Component(const Component& other) : Trackable(other), _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return *_object; }
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename I>
    Ref<I> GetInterface() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    template <typename T>
    Ref<T> Self() {
        return Ref<T>(static_cast<T*>(this));
    }

    // Timed routines run until they finish, are stopped, or the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Life cycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _callsUpdate = false; }
    virtual void FixedUpdate() { _callsFixedUpdate = false; }
    virtual void LateUpdate() { _callsLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Contacts; delivered to disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // The readable type name used in logs.
    std::string TypeName() const;

private:
    friend class SceneObject;
    friend class World;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    bool _callsUpdate = true;
    bool _callsFixedUpdate = true;
    bool _callsLateUpdate = true;
    int _updateSlot = -1;
    int _fixedSlot = -1;
    int _lateSlot = -1;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Cloner _cloner = nullptr;
};

// Script components; the name reads better in game code.
using Behaviour = Component;

}  // namespace engine
