/*
 * Drives objects and components from creation through the frame loop to destruction. Placing an
 * active object or attaching a component to one leads to Awake and OnEnable, at once or, inside a
 * batch, when the outermost batch ends. Start waits for the next FlushStarts, which then puts the
 * component on the update lists. Those lists hold raw pointers, so removal nulls the entry, and
 * destroyed memory stays parked in the dead lists until AdvanceFrame ends. Component callbacks run
 * through Call, so an exception is logged and the frame goes on. The free functions forward to the
 * current world and throw without one.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/CloneContext.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;
// Passed to DispatchUpdates as a plain int; kLate has no case of its own there and takes the
// default branch.
enum UpdateKind { kUpdate, kFixed, kLate };
}  // namespace

// _scenes is declared before the clock, routines and lists, so the SceneManager is built while
// those do not exist yet: its constructor may keep the reference but must not use them. _previous
// takes the old current world before the body overwrites it.
World::World() : _scenes(std::make_unique<SceneManager>(*this)), _previous(g_current) {
    g_current = this;
    // Both buffers get the room because FlushStarts swaps them on each run that has work.
    _startQueue.reserve(256);
    _startRunning.reserve(256);
}

// The order matters: the dead lists are emptied before the subsystems go, so destructors of parked
// objects still run while those exist. The world stays reachable through Current() during all of
// this, and the one it replaced is restored last, only if this one is still current.
World::~World() {
    // Objects go first: their OnDisable/OnDestroy may still talk to subsystems.
    _scenes->UnloadAll();
    _routines.Clear();
    _deadComponents.clear();
    _deadObjects.clear();
    RemoveSubsystems();
    _scenes.reset();
    if (g_current == this) g_current = _previous;
}

World* World::Current() { return g_current; }

// Gives the free functions a std::logic_error to fail with instead of a null dereference.
World& World::Require() {
    if (!g_current) throw std::logic_error("no engine world is running");
    return *g_current;
}

void World::RemoveSubsystems() {
    for (const auto& subsystem : _subsystems) subsystem->OnWorldEnding();
    _subsystems.clear();
}

// --- callbacks ---

void World::LogCallbackError(const Component* component, const char* callback, const char* what) {
    // The names are read through the component, so a null, dead or unattached one is logged by
    // callback name alone.
    if (component && component->IsAlive() && component->_object) {
        Log::Error(Cat("Exception in ", component->Object().Name(), " (", component->TypeName(), ") ", callback,
                       ": ", what));
    } else {
        Log::Error(Cat("Exception in ", callback, ": ", what));
    }
}

// Non-template form of Call. Returns true when fn finished and false when it threw.
bool World::Guard(const Component* component, const char* callback, const std::function<void()>& fn) {
    return Call(component, callback, fn);
}

// --- creation ---

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    // Taken before the unique_ptr is moved into its owner; the object itself stays at the same
    // address.
    SceneObject& ref = *object;
    if (parent) {
        ref._parent = parent;
        ref._scene = parent->_scene;
        parent->_children.push_back(std::move(object));
    } else {
        // A root goes to the scene being built, else the active one, else a new "Untitled" scene,
        // so it always has an owner. A child takes its parent's scene instead.
        Scene* scene = _scenes->BuildTarget();
        if (!scene) scene = _scenes->ActiveScene();
        if (!scene) scene = _scenes->LoadSceneNow("Untitled", LoadMode::Additive);
        ref._scene = scene;
        scene->_roots.push_back(std::move(object));
    }
    // Must follow the linking above, since activity is worked out from the parent.
    OnObjectPlaced(ref);
    return ref;
}

// An object is active only if its own flag and its parent's hierarchy state both are: with
// _activeSelf true under an inactive parent it stays inactive and gets no Awake yet.
void World::OnObjectPlaced(SceneObject& object) {
    const bool parentActive = object._parent ? object._parent->_activeInHierarchy : true;
    object._activeInHierarchy = parentActive && object._activeSelf;
    if (object._activeInHierarchy) Activate(object);
}

void World::OnComponentAttached(Component& component) {
    SceneObject& object = component.Object();
    // Awake is not lost here: Activate calls it later for components whose _awoken is still false.
    if (!object._activeInHierarchy) return;
    if (_batchDepth > 0) {
        // Queues the whole object. Several components may queue it repeatedly, which does no harm
        // because Activate skips what _awoken and _enabledCalled already mark.
        _pendingAwake.emplace_back(&object);
        return;
    }
    // Set before the call, so that Awake code which reactivates the object cannot run Awake a
    // second time.
    component._awoken = true;
    Call(&component, "Awake", [&] { component.Awake(); });
    // Everything is tested again because Awake may have destroyed or disabled the component,
    // deactivated the object, or already caused the enabling.
    if (!component._destroyed && component._enabled && object._activeInHierarchy && !component._enabledCalled) {
        EnableComponent(component);
    }
}

// Wakes and enables the components of this one object; children are not visited. Inside a batch it
// only queues the object.
void World::Activate(SceneObject& object) {
    if (_batchDepth > 0) {
        _pendingAwake.emplace_back(&object);
        return;
    }
    // Components may be added or destroyed by these callbacks; walk by index.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        // The raw pointer outlives a DestroyImmediate made by a callback, because the component
        // then moves to the dead list and is not freed on the spot.
        Component* c = object._components[i].get();
        if (c->_destroyed) continue;
        // Checked on each turn, since the previous component's callback may have deactivated or
        // destroyed the object.
        if (!object._activeInHierarchy || object._destroying) return;
        if (!c->_awoken) {
            c->_awoken = true;
            Call(c, "Awake", [&] { c->Awake(); });
        }
        if (!c->_destroyed && c->_enabled && !c->_enabledCalled && object._activeInHierarchy) EnableComponent(*c);
    }
}

// Routines stop for every component, but OnDisable goes only to those whose OnEnable was issued,
// which keeps the two paired.
void World::Deactivate(SceneObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component* c = object._components[i].get();
        _routines.StopAll(*c);
        if (c->_enabledCalled) DisableComponent(*c);
    }
}

void World::EndBatch() {
    // Only the outermost end does the work: at depth 2 the count drops to 1 and returns. A call
    // without an open batch is ignored.
    if (_batchDepth <= 0 || --_batchDepth > 0) return;
    while (!_pendingAwake.empty()) {
        std::vector<Ref<SceneObject>> pending;
        // Swapped into a local vector so that callbacks may queue more objects without disturbing
        // the loop; the outer while picks those up.
        pending.swap(_pendingAwake);
        for (auto& ref : pending) {
            // The object may have been destroyed or deactivated since it was queued.
            if (SceneObject* o = ref.Get(); o && o->_activeInHierarchy) Activate(*o);
        }
    }
}

// Flag and registration come before the callback, so an OnEnable that disables its own component
// finds state that DisableComponent can fully undo.
void World::EnableComponent(Component& c) {
    c._enabledCalled = true;
    Register(c);
    Call(&c, "OnEnable", [&] { c.OnEnable(); });
}

// Mirror of EnableComponent. With the flag cleared first, callers that test _enabledCalled will
// not issue OnDisable twice.
void World::DisableComponent(Component& c) {
    c._enabledCalled = false;
    Unregister(c);
    Call(&c, "OnDisable", [&] { c.OnDisable(); });
}

// A component that has not started goes to the start queue only; FlushStarts calls this again
// after Start to fill the update lists. A slot is the component's index in a list, and -1 means
// absent, so repeated calls add no duplicates.
void World::Register(Component& c) {
    if (!c._started) {
        _startQueue.emplace_back(&c);
        return;
    }
    if (c._callsUpdate && c._updateSlot < 0) {
        c._updateSlot = static_cast<int>(_updates.size());
        _updates.push_back(&c);
    }
    if (c._callsFixedUpdate && c._fixedSlot < 0) {
        c._fixedSlot = static_cast<int>(_fixedUpdates.size());
        _fixedUpdates.push_back(&c);
    }
    if (c._callsLateUpdate && c._lateSlot < 0) {
        c._lateSlot = static_cast<int>(_lateUpdates.size());
        _lateUpdates.push_back(&c);
    }
}

// Entries are nulled, not erased, because DispatchUpdates may be walking the list and the other
// slots must stay correct; CompactLists closes the gaps. A start queue entry remains and is
// filtered out in FlushStarts.
void World::Unregister(Component& c) {
    if (c._updateSlot >= 0) _updates[static_cast<std::size_t>(c._updateSlot)] = nullptr;
    if (c._fixedSlot >= 0) _fixedUpdates[static_cast<std::size_t>(c._fixedSlot)] = nullptr;
    if (c._lateSlot >= 0) _lateUpdates[static_cast<std::size_t>(c._lateSlot)] = nullptr;
    c._updateSlot = c._fixedSlot = c._lateSlot = -1;
}

// --- copies ---

namespace {
void CopyObjectState(const SceneObject& from, SceneObject& to) {
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
}
}  // namespace

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    // Holds back Awake until the whole tree is copied and its references are resolved.
    BeginBatch();
    CloneContext context;
    std::function<SceneObject&(const SceneObject&, SceneObject*, bool)> cloneTree =
        [&](const SceneObject& src, SceneObject* dstParent, bool isRoot) -> SceneObject& {
        auto object = std::make_unique<SceneObject>(isRoot ? src.Name() + "(Clone)" : src.Name());
        SceneObject& dst = *object;
        dst._activeSelf = src._activeSelf;
        CopyObjectState(src, dst);
        // A root copy without a parent takes the source's world transform as its local one. For a
        // source at local x 1 under a plain parent at x 10, the copy lands at x 11; given a new
        // parent it would keep local x 1.
        if (isRoot && !dstParent) {
            dst._localPosition = src.Position();
            dst._localRotation = src.Rotation();
            dst._localScale = src.LossyScale();
        } else {
            dst._localPosition = src._localPosition;
            dst._localRotation = src._localRotation;
            dst._localScale = src._localScale;
        }
        if (dstParent) {
            dst._parent = dstParent;
            dst._scene = dstParent->_scene;
            dstParent->_children.push_back(std::move(object));
        } else {
            Scene* scene = _scenes->BuildTarget() ? _scenes->BuildTarget() : _scenes->ActiveScene();
            if (!scene) scene = _scenes->LoadSceneNow("Untitled", LoadMode::Additive);
            dst._scene = scene;
            scene->_roots.push_back(std::move(object));
        }
        // Needed because the local transform fields were written directly.
        dst.MarkTransformDirty();
        // Parents are placed before their children, so the activity derived here is right all the
        // way down; the open batch keeps callbacks from running.
        OnObjectPlaced(dst);
        context.Map(src, dst);
        for (const auto& component : src._components) {
            if (component->_destroyed) continue;
            if (!component->_cloner) {
                // The copy goes on without this component.
                Log::Error(Cat("Component ", component->TypeName(), " on ", src.Name(), " cannot be copied"));
                continue;
            }
            std::unique_ptr<Component> copy;
            {
                // The inner scope ends the recording as soon as the cloner returns, before the
                // copy is mapped and attached.
                CloneContext::Recording recording(context);
                copy = component->_cloner(*component);
            }
            // Lets the copy itself be instantiated later.
            copy->_cloner = component->_cloner;
            context.Map(*component, *copy);
            dst.Attach(std::move(copy));
        }
        for (const auto& child : src._children) {
            if (!child->_destroying) cloneTree(*child, &dst, false);
        }
        return dst;
    };
    SceneObject& root = cloneTree(original, parent, true);
    // Runs once every source object and copied component is mapped, since a reference may point to
    // a part cloned later, and before EndBatch so that Awake sees the result.
    context.Resolve();
    EndBatch();
    return root;
}

SceneObject& World::Instantiate(const Template& original, SceneObject* parent) {
    // The builder runs inside the batch, so components it adds to active objects awake only after
    // it has finished. Without a builder the caller still gets a named, empty object.
    BeginBatch();
    SceneObject& root = CreateObject(original.name + "(Clone)", parent);
    if (original.build) {
        original.build(root);
    } else {
        Log::Error(Cat("Template ", original.name, " has no builder"));
    }
    EndBatch();
    return root;
}

// --- destruction ---

void World::Destroy(SceneObject& object, float delaySeconds) {
    if (object._destroying) return;
    // Due on the scaled clock: at time 10 a delay of 2.5 gives 12.5. A negative delay counts as 0,
    // and even 0 waits for ProcessDestroys at the end of the frame. An object queued twice is
    // destroyed once, as DestroyImmediate returns when _destroying is set.
    _destroyQueue.push_back({Ref<SceneObject>(&object), {}, _time.time + std::max(0.0f, delaySeconds)});
    object._destroyQueued = true;
}

void World::Destroy(Component& component, float delaySeconds) {
    if (component._destroyed) return;
    _destroyQueue.push_back({{}, Ref<Component>(&component), _time.time + std::max(0.0f, delaySeconds)});
}

namespace {
// Lists the object itself first and each parent before its children.
void CollectPreOrder(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (int i = 0; i < o.ChildCount(); ++i) CollectPreOrder(o.Child(i), out);
}
}  // namespace

// Works in passes over the whole tree: mark, disable, destroy, invalidate. Every OnDisable
// therefore precedes the first OnDestroy, and lookups made from these callbacks already skip the
// tree.
void World::DestroyTree(SceneObject& object) {
    std::vector<SceneObject*> tree;
    CollectPreOrder(object, tree);
    // Saved now because the loop below clears the flag.
    const bool wasActive = object._activeInHierarchy;
    for (SceneObject* o : tree) o->_destroying = true;
    for (SceneObject* o : tree) {
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            _routines.StopAll(*c);
            if (wasActive && c->_enabledCalled) DisableComponent(*c);
        }
        o->_activeInHierarchy = false;
    }
    for (SceneObject* o : tree) {
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->_destroyed) continue;
            // Set before OnDestroy, so a DestroyImmediate on the same component from inside it
            // returns at once.
            c->_destroyed = true;
            Unregister(*c);
            // A component that was never awakened gets no OnDestroy.
            if (c->_awoken) Call(c, "OnDestroy", [&] { c->OnDestroy(); });
            c->Invalidate();
        }
    }
    for (SceneObject* o : tree) o->Invalidate();
}

// Callbacks run during the call. The owning pointer is then taken from the parent or scene list
// and parked, and the children go with it, so pointers held by loops of this frame stay valid.
void World::DestroyImmediate(SceneObject& object) {
    if (object._destroying) return;
    DestroyTree(object);
    // Detach from the hierarchy; the memory is released at the end of the frame.
    auto& list = object._parent ? object._parent->_children : object._scene->_roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &object) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            list.erase(it);
            ReleaseToGraveyard(std::move(owned));
            return;
        }
    }
}

// The same sequence as DestroyTree for one component: routines, OnDisable, OnDestroy, then
// parking.
void World::DestroyImmediate(Component& component) {
    if (component._destroyed) return;
    _routines.StopAll(component);
    if (component._enabledCalled) DisableComponent(component);
    component._destroyed = true;
    Unregister(component);
    if (component._awoken) Call(&component, "OnDestroy", [&] { component.OnDestroy(); });
    component.Invalidate();
    auto& list = component._object->_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &component) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            ReleaseToGraveyard(std::move(owned));
            return;
        }
    }
}

void World::ReleaseToGraveyard(std::unique_ptr<SceneObject> object) { _deadObjects.push_back(std::move(object)); }
void World::ReleaseToGraveyard(std::unique_ptr<Component> component) { _deadComponents.push_back(std::move(component)); }

void World::ProcessDestroys() {
    if (_destroyQueue.empty()) return;
    _destroyDue.clear();
    // The small margin absorbs rounding: an entry due at 10 is taken at time 10, as 10 is not
    // above 10.000000001.
    const double now = _time.time + 1e-9;
    // Future entries move to the front and due ones to the tail, both keeping the order of the
    // requests.
    auto split = std::stable_partition(_destroyQueue.begin(), _destroyQueue.end(),
                                       [now](const PendingDestroy& p) { return p.when > now; });
    // Due entries leave the queue before any callback runs, because OnDisable or OnDestroy may
    // call Destroy and grow it. Such new requests wait for the next pass.
    std::move(split, _destroyQueue.end(), std::back_inserter(_destroyDue));
    _destroyQueue.erase(split, _destroyQueue.end());
    for (auto& due : _destroyDue) {
        if (SceneObject* o = due.object.Get()) DestroyImmediate(*o);
        if (Component* c = due.component.Get()) DestroyImmediate(*c);
    }
    _destroyDue.clear();
}

// Moves the whole tree, starting at the root, even when called on a child, since only roots are
// owned by a scene. No callbacks run.
void World::DontDestroyOnLoad(SceneObject& object) {
    SceneObject& root = object.Root();
    Scene& persistent = _scenes->PersistentScene();
    if (root._scene == &persistent) return;
    auto& list = root._scene->_roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &root) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            list.erase(it);
            persistent._roots.push_back(std::move(owned));
            break;
        }
    }
    std::vector<SceneObject*> tree;
    CollectPreOrder(root, tree);
    // Each object keeps its own scene pointer, so moving the root alone would leave the
    // descendants pointing at the old scene.
    for (SceneObject* o : tree) o->_scene = &persistent;
}

// --- lookups ---

void World::VisitUntil(const std::function<bool(SceneObject&)>& fn) const {
    // Counts a walk even when it stops at the first object.
    ++_sceneWalks;
    std::function<bool(SceneObject&)> visit = [&](SceneObject& o) -> bool {
        // Returning here skips the whole subtree of an object being destroyed.
        if (o._destroying) return false;
        if (fn(o)) return true;
        for (const auto& child : o._children) {
            if (visit(*child)) return true;
        }
        return false;
    };
    bool done = false;
    _scenes->ForEachScene([&](Scene& scene) {
        // ForEachScene goes on to the remaining scenes, so they are passed over here.
        if (done) return;
        // This iterates the live lists, so fn must not add or remove objects; SendToAll collects
        // its targets first for that reason.
        for (const auto& root : scene._roots) {
            if (visit(*root)) {
                done = true;
                return;
            }
        }
    });
}

void World::ForEachObject(const std::function<void(SceneObject&)>& fn, bool includeInactive) const {
    VisitUntil([&](SceneObject& o) {
        if (includeInactive || o._activeInHierarchy) fn(o);
        return false;
    });
}

SceneObject* World::Find(std::string_view name, bool includeInactive) const {
    const auto slash = name.find('/');
    if (slash != std::string_view::npos) {
        // For "A/B/C" this finds the first object named "A" and passes "B/C" to FindChild. If that
        // "A" lacks the path the result is null; no other "A" is tried.
        SceneObject* root = Find(name.substr(0, slash), includeInactive);
        SceneObject* child = root ? root->FindChild(name.substr(slash + 1)) : nullptr;
        return child && (includeInactive || child->_activeInHierarchy) ? child : nullptr;
    }
    SceneObject* found = nullptr;
    VisitUntil([&](SceneObject& o) {
        if ((includeInactive || o._activeInHierarchy) && o._name == name) found = &o;
        return found != nullptr;
    });
    return found;
}

SceneObject* World::FindWithTag(std::string_view tag, bool includeInactive) const {
    SceneObject* found = nullptr;
    VisitUntil([&](SceneObject& o) {
        if ((includeInactive || o._activeInHierarchy) && o._tag == tag) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<SceneObject*> out;
    ForEachObject([&](SceneObject& o) {
        if (o._tag == tag) out.push_back(&o);
    }, includeInactive);
    return out;
}

// --- frame ---

void World::FlushStarts() {
    if (_startQueue.empty()) return;
    _startRunning.clear();
    // Components queued by a Start below land in the other vector and wait for the next flush.
    _startRunning.swap(_startQueue);
    for (auto& ref : _startRunning) {
        Component* c = ref.Get();
        // Drops entries that are gone, disabled since, or already started, as when a disable and
        // re-enable queued one twice. A disabled one is queued again when it is re-enabled.
        if (!c || c->_destroyed || c->_started || !c->_enabledCalled) continue;
        c->_started = true;
        Call(c, "Start", [&] { c->Start(); });
        // Start may have destroyed or disabled the component; otherwise this second Register puts
        // it on the update lists.
        if (!c->_destroyed && c->_enabledCalled) Register(*c);
    }
    _startRunning.clear();
}

void World::DispatchUpdates(std::vector<Component*>& list, int Component::*slot, bool Component::*calls, int kind) {
    // The size is read on each turn, so components registered by a callback still run in this
    // pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c) continue;
        switch (kind) {
            case kUpdate: Call(c, "Update", [c] { c->Update(); }); break;
            case kFixed: Call(c, "FixedUpdate", [c] { c->FixedUpdate(); }); break;
            default: Call(c, "LateUpdate", [c] { c->LateUpdate(); }); break;
        }
        // A component whose callback is the empty default is dropped from the list.
        if (list[i] == c && !c->_destroyed && !(c->*calls)) {
            list[i] = nullptr;
            c->*slot = -1;
        }
    }
}

void World::RunFixedStep() {
    _time.inFixedStep = true;
    // Lets new components start before their first FixedUpdate.
    FlushStarts();
    DispatchUpdates(_fixedUpdates, &Component::_fixedSlot, &Component::_callsFixedUpdate, kFixed);
    for (std::size_t i = 0; i < _subsystems.size(); ++i) _subsystems[i]->OnFixedStep(_time.fixedDeltaTime);
    // Advanced after the callbacks and subsystems, which see the time at the start of the step;
    // the routines resumed next see its end.
    _time.fixedTime += _time.fixedDeltaTime;
    _routines.ResumeFixedStep();
    _time.inFixedStep = false;
}

void World::AdvanceFrame(float unscaledDelta) {
    TimeState& t = _time;
    t.frameCount += 1;
    t.unscaledDeltaTime = unscaledDelta;
    // Clamped first, then scaled: with a maximum of 0.1 and a scale of 2, a delta of 0.5 gives
    // 0.2. The unscaled clocks keep the full 0.5.
    t.deltaTime = std::min(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
    t.unscaledTime += unscaledDelta;
    t.realtimeSinceStartup += unscaledDelta;

    // (1) input
    for (std::size_t i = 0; i < _subsystems.size(); ++i) _subsystems[i]->OnInput();

    // (2) physics steps due by the scaled clock
    if (t.timeScale > 0) {
        t.fixedAccumulator += t.deltaTime;
        // With steps of 0.02, a delta of 0.05 runs two steps and carries 0.01 over. The margin
        // keeps rounding from delaying a due step. fixedDeltaTime must be above zero or the loop
        // never ends.
        while (t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime) {
            t.fixedAccumulator -= t.fixedDeltaTime;
            RunFixedStep();
        }
    }
    // Moved on after the fixed steps, which therefore still see the previous frame's time.
    t.time += t.deltaTime;

    // (3) pointer events
    for (std::size_t i = 0; i < _subsystems.size(); ++i) _subsystems[i]->OnPointerRouting();

    // (4) starts, updates, routines
    FlushStarts();
    DispatchUpdates(_updates, &Component::_updateSlot, &Component::_callsUpdate, kUpdate);
    _routines.ResumeFrame(t.time, t.unscaledTime, t.frameCount);

    // (5) late updates, animation, drawing
    DispatchUpdates(_lateUpdates, &Component::_lateSlot, &Component::_callsLateUpdate, kLate);
    for (std::size_t i = 0; i < _subsystems.size(); ++i) _subsystems[i]->OnLateFrame();
    for (std::size_t i = 0; i < _subsystems.size(); ++i) _subsystems[i]->OnRender();

    // (6) end of frame
    _routines.ResumeEndOfFrame();
    ProcessDestroys();
    _scenes->ProcessPendingLoads(t.frameCount);
    for (std::size_t i = 0; i < _subsystems.size(); ++i) _subsystems[i]->OnEndFrame();
    // Done here because no dispatch is walking the lists, so indexes may change.
    CompactLists();
    _routines.Compact();
    _deadComponents.clear();
    _deadObjects.clear();
}

// Closes the gaps in place, keeping the order and rewriting slots: [A, null, B] becomes [A, B] and
// B's slot goes from 2 to 1.
void World::CompactLists() {
    auto compact = [](std::vector<Component*>& list, int Component::*slot) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[w] = list[r];
            list[w]->*slot = static_cast<int>(w);
            ++w;
        }
        list.resize(w);
    };
    compact(_updates, &Component::_updateSlot);
    compact(_fixedUpdates, &Component::_fixedSlot);
    compact(_lateUpdates, &Component::_lateSlot);
}

// --- application events ---

void World::SendToAll(const std::function<void(Component&)>& fn) {
    // The targets are fixed before the first call, as handlers may create or destroy objects; one
    // destroyed meanwhile is skipped through its Ref.
    std::vector<Ref<Component>> targets;
    ForEachObject([&](SceneObject& o) {
        for (const auto& c : o._components) {
            if (c->_enabledCalled && !c->_destroyed) targets.emplace_back(c.get());
        }
    });
    for (auto& ref : targets) {
        if (Component* c = ref.Get()) fn(*c);
    }
}

void World::SendApplicationPause(bool paused) {
    // Set before the handlers run, so IsPaused() agrees with the event they receive.
    _paused = paused;
    SendToAll([paused](Component& c) { Call(&c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void World::SendApplicationFocus(bool focused) {
    _focused = focused;
    SendToAll([focused](Component& c) { Call(&c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void World::SendApplicationQuit() {
    SendToAll([](Component& c) { Call(&c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

// --- free functions ---

SceneObject& CreateObject(std::string name, SceneObject* parent) { return World::Require().CreateObject(std::move(name), parent); }
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) { return World::Require().Instantiate(original, parent); }
SceneObject& Instantiate(const Template& original, SceneObject* parent) { return World::Require().Instantiate(original, parent); }
SceneObject& Instantiate(const Template& original, Vec3 position, Quat rotation, SceneObject* parent) {
    World& world = World::Require();
    // The outer batch keeps the inner Instantiate from ending the outermost one, so Awake already
    // sees the given position and rotation.
    world.BeginBatch();
    SceneObject& root = world.Instantiate(original, parent);
    root.SetPositionAndRotation(position, rotation);
    world.EndBatch();
    return root;
}
void Destroy(SceneObject& object, float delaySeconds) { World::Require().Destroy(object, delaySeconds); }
void Destroy(Component& component, float delaySeconds) { World::Require().Destroy(component, delaySeconds); }
void DestroyImmediate(SceneObject& object) { World::Require().DestroyImmediate(object); }
void DestroyImmediate(Component& component) { World::Require().DestroyImmediate(component); }
void DontDestroyOnLoad(SceneObject& object) { World::Require().DontDestroyOnLoad(object); }
SceneObject* Find(std::string_view name, bool includeInactive) { return World::Require().Find(name, includeInactive); }
SceneObject* FindWithTag(std::string_view tag, bool includeInactive) { return World::Require().FindWithTag(tag, includeInactive); }
std::vector<SceneObject*> FindAllWithTag(std::string_view tag, bool includeInactive) {
    return World::Require().FindAllWithTag(tag, includeInactive);
}
SceneManager& Scenes() { return World::Require().Scenes(); }

}  // namespace engine
