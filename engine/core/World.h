#pragma once
#include <cstdint>
// The running world: scenes and their objects, the clock, routines, subsystems and the frame order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

// Engine services (physics, rendering, UI, audio, input) hook into the frame through this interface.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void OnInput() {}                   // (1) poll devices and queue input
    virtual void OnFixedStep(float /*dt*/) {}   // (2) after the per-step callbacks: simulate, report contacts
    virtual void OnPointerRouting() {}          // (3)
    virtual void OnLateFrame() {}               // (5) animators, particles
    virtual void OnRender() {}                  // (5) last
    virtual void OnEndFrame() {}                // (6) after destroys and scene loads
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
    // Before any subsystem is destroyed: stop worker threads that may still call other subsystems.
    virtual void OnWorldEnding() {}
};

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world game code talks to through the free functions below.
    static World* Current();
    static World& Require();

    // Objects.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);
    void Destroy(SceneObject& object, float delaySeconds = 0);
    void Destroy(Component& component, float delaySeconds = 0);
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);
    void DontDestroyOnLoad(SceneObject& object);

    // Lookups; active objects only unless asked otherwise.
    SceneObject* Find(std::string_view name, bool includeInactive = false) const;
    SceneObject* FindWithTag(std::string_view tag, bool includeInactive = false) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag, bool includeInactive = false) const;
    void ForEachObject(const std::function<void(SceneObject&)>& fn, bool includeInactive = false) const;
    // How many walks over every object the lookups above have made, so tests can see that a lookup
    // happens once per level and not once per object.
    std::uint64_t SceneWalks() const { return _sceneWalks; }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitUntil([&](SceneObject& o) {
            if (!includeInactive && !o.ActiveInHierarchy()) return false;
            found = o.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](SceneObject& o) { o.GetComponents(out); }, includeInactive);
        return out;
    }

    SceneManager& Scenes() { return *_scenes; }
    TimeState& Clock() { return _time; }
    const TimeState& Clock() const { return _time; }
    RoutineScheduler& Routines() { return _routines; }

    // Subsystems, in the order they were added; one may be added from inside any callback.
    template <typename T>
    T& AddSubsystem(std::unique_ptr<T> subsystem) {
        T& ref = *subsystem;
        _subsystems.push_back(std::move(subsystem));
        return ref;
    }
    template <typename T>
    T* GetSubsystem() const {
        for (const auto& s : _subsystems) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }
    // The one way to reach a service of this world: its subsystem of type T, added (made with no
    // arguments) when it has none yet. A new world starts with fresh services. Main thread only.
    template <typename T>
    T& Service() {
        if (auto* existing = GetSubsystem<T>()) return *existing;
        return AddSubsystem(std::make_unique<T>());
    }
    // Every subsystem is told the world is ending, then they all go.
    void RemoveSubsystems();

    // One frame in the engine's order, with the given unscaled delta.
    void AdvanceFrame(float unscaledDelta);

    // Application events reach every enabled component of an active object.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    bool HasFocus() const { return _focused; }
    bool IsPaused() const { return _paused; }

    // Objects created inside a batch are awakened together when the outermost batch ends.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();

    // Runs a callback, logging an exception with the object, component and callback names.
    static bool Guard(const Component* component, const char* callback, const std::function<void()>& fn);
    template <typename F>
    static bool Call(const Component* component, const char* callback, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            LogCallbackError(component, callback, e.what());
        } catch (...) {
            LogCallbackError(component, callback, "unknown exception");
        }
        return false;
    }
    static void LogCallbackError(const Component* component, const char* callback, const char* what);

    // Used by scene objects and components.
    void OnObjectPlaced(SceneObject& object);
    void OnComponentAttached(Component& component);
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void ReleaseToGraveyard(std::unique_ptr<SceneObject> object);
    void ReleaseToGraveyard(std::unique_ptr<Component> component);

private:
    friend class SceneManager;
    mutable std::uint64_t _sceneWalks = 0;
    void VisitUntil(const std::function<bool(SceneObject&)>& fn) const;
    void FlushStarts();
    void RunFixedStep();
    void DispatchUpdates(std::vector<Component*>& list, int Component::*slot, bool Component::*calls, int kind);
    void Register(Component& c);
    void Unregister(Component& c);
    void ProcessDestroys();
    void CompactLists();
    void DestroyTree(SceneObject& object);
    void SendToAll(const std::function<void(Component&)>& fn);

    std::unique_ptr<SceneManager> _scenes;
    TimeState _time;
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<Subsystem>> _subsystems;

    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<Component>> _startRunning;
    std::vector<Component*> _updates;
    std::vector<Component*> _fixedUpdates;
    std::vector<Component*> _lateUpdates;

    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        double when = 0;
    };
    std::vector<PendingDestroy> _destroyQueue;
    std::vector<PendingDestroy> _destroyDue;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;

    int _batchDepth = 0;
    std::vector<Ref<SceneObject>> _pendingAwake;
    bool _focused = true;
    bool _paused = false;
    World* _previous = nullptr;
};

// Free functions over the current world, as game code uses them.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const Template& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
void Destroy(SceneObject& object, float delaySeconds = 0);
void Destroy(Component& component, float delaySeconds = 0);
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);
void DontDestroyOnLoad(SceneObject& object);
SceneObject* Find(std::string_view name, bool includeInactive = false);
SceneObject* FindWithTag(std::string_view tag, bool includeInactive = false);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag, bool includeInactive = false);
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Require().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Require().FindObjectsOfType<T>(includeInactive);
}
SceneManager& Scenes();

}  // namespace engine
