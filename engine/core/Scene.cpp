/*
 * Creates, loads and unloads scenes and tracks which one is active. LoadScene and the async calls
 * only queue an operation; ProcessPendingLoads later runs those that are due through DoLoad or
 * DoUnload, marks them done and invokes their callbacks. LoadSceneNow bypasses the queue. Builders
 * come from a registry shared by the whole process, while the persistent scene is kept outside the
 * normal list, so single loads leave it alone.
 */
#include "engine/core/Scene.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, SceneManager::Builder>& Registry() {
    // Built on first use, so Register can be called during static initialization whatever the
    // order of the source files.
    static std::map<std::string, SceneManager::Builder> registry;
    return registry;
}
}  // namespace

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(_roots.size());
    for (const auto& r : _roots) {
        // Objects already marked for destruction may still be in the list, so they are filtered
        // out here.
        if (!r->IsBeingDestroyed()) out.push_back(r.get());
    }
    return out;
}

SceneObject& Scene::CreateObject(std::string name) {
    World& world = World::Require();
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject& ref = *object;
    // The scene link is set and ownership stored before the world hears of the object. Moving the
    // unique_ptr leaves the object's address, and so ref, unchanged.
    ref._scene = this;
    _roots.push_back(std::move(object));
    world.OnObjectPlaced(ref);
    return ref;
}

SceneManager::SceneManager(World& world)
    : _world(world), _persistent(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {}

SceneManager::~SceneManager() = default;

// Registering a name again replaces its earlier builder.
void SceneManager::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }

void SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = name;
    op->_mode = mode;
    op->_requested = true;
    op->_requestFrame = -1;  // due at the end of this frame
    _pending.push_back(std::move(op));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = name;
    op->_mode = mode;
    op->_requested = true;
    op->_requestFrame = _world.Clock().frameCount;
    _pending.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = name;
    op->_unload = true;
    op->_requested = true;
    op->_requestFrame = _world.Clock().frameCount;
    _pending.push_back(op);
    return op;
}

void SceneManager::ProcessPendingLoads(int frame) {
    if (_pending.empty()) return;
    // Loads asked for while these run wait for the next frame.
    std::vector<std::shared_ptr<AsyncOperation>> due;
    std::vector<std::shared_ptr<AsyncOperation>> keep;
    for (auto& op : _pending) {
        // An async request made in frame 10 is not ready when frame 10 is processed, but is from
        // frame 11 on if activation is allowed. A request frame of -1 passes at once and ignores
        // that flag.
        const bool ready = op->_requestFrame < 0 || (op->_requestFrame < frame && op->allowSceneActivation);
        (ready ? due : keep).push_back(op);
    }
    // Replaced before any operation runs, so requests made by builders or callbacks join the new
    // list without disturbing the loop below.
    _pending = std::move(keep);
    for (auto& op : due) {
        if (op->_unload) {
            if (Scene* scene = GetSceneByName(op->_sceneName)) DoUnload(*scene);
        } else {
            DoLoad(op->_sceneName, op->_mode);
        }
        // Also reached when the name matched no scene or builder, so completion alone does not
        // prove that a scene was loaded.
        op->_done = true;
        op->completed.Invoke();
    }
}

Scene* SceneManager::LoadSceneNow(const std::string& name, LoadMode mode) { return DoLoad(name, mode); }

Scene* SceneManager::DoLoad(const std::string& requested, LoadMode mode) {
    // A copy: the name may be the active scene's own, which the single load below unloads.
    const std::string name = requested;
    const auto it = Registry().find(name);
    // Checked before anything is unloaded, so a mistyped name leaves the current scenes in place.
    // Untitled may lack a builder and then loads empty.
    if (it == Registry().end() && name != "Untitled") {
        Log::Error(Cat("Scene '", name, "' has no registered builder"));
        return nullptr;
    }
    if (mode == LoadMode::Single) {
        // DoUnload erases from _scenes, so the loop works on a copy of the pointers.
        std::vector<Scene*> old;
        for (auto& s : _scenes) old.push_back(s.get());
        for (Scene* s : old) DoUnload(*s);
    }
    _scenes.push_back(std::make_unique<Scene>(name, _nextHandle++));
    Scene& scene = *_scenes.back();
    if (mode == LoadMode::Single || !_active) _active = &scene;

    // Every object of the scene is awakened and enabled before any of them starts.
    Scene* previousTarget = _building;
    _building = &scene;
    _world.BeginBatch();
    if (it != Registry().end()) {
        World::Call(nullptr, Cat("building scene ", name).c_str(), [&] { it->second(scene); });
    }
    _building = previousTarget;
    _world.EndBatch();
    if (name != "Untitled") Log::Info(Cat("Scene loaded: ", name, mode == LoadMode::Additive ? " (additive)" : ""));
    sceneLoaded.Invoke(scene, mode);
    return &scene;
}

void SceneManager::DoUnload(Scene& scene) {
    // Copied because the scene is freed before the unload event needs its name.
    const std::string name = scene.Name();
    // Subsystems are told first, while the scene's objects still exist.
    for (std::size_t i = 0; i < _world._subsystems.size(); ++i) _world._subsystems[i]->OnSceneUnloading(scene);
    std::vector<SceneObject*> roots;
    // Collected up front so that destroying an object cannot upset a walk over _roots.
    for (auto& r : scene._roots) roots.push_back(r.get());
    for (SceneObject* r : roots) _world.DestroyImmediate(*r);
    scene._loaded = false;
    for (auto it = _scenes.begin(); it != _scenes.end(); ++it) {
        if (it->get() == &scene) {
            // Must be read before the erase, which frees the scene. If it was active, the first
            // remaining scene takes over, or none.
            const bool wasActive = _active == &scene;
            _scenes.erase(it);
            if (wasActive) _active = _scenes.empty() ? nullptr : _scenes.front().get();
            break;
        }
    }
    sceneUnloaded.Invoke(name);
}

void SceneManager::UnloadAll() {
    std::vector<Scene*> all;
    for (auto& s : _scenes) all.push_back(s.get());
    for (Scene* s : all) DoUnload(*s);
    // The persistent scene's objects go last, after those of the normal scenes; the scene itself
    // remains.
    std::vector<SceneObject*> roots;
    for (auto& r : _persistent->_roots) roots.push_back(r.get());
    for (SceneObject* r : roots) _world.DestroyImmediate(*r);
}

Scene* SceneManager::ActiveScene() const { return _active; }

bool SceneManager::SetActiveScene(Scene& scene) {
    // Accepts only scenes in the normal list; for the persistent one it returns false and leaves
    // the active scene as it was.
    for (auto& s : _scenes) {
        if (s.get() == &scene) {
            _active = &scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : _scenes) {
        // If a scene was loaded additively more than once, the earliest one still loaded is
        // returned.
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

void SceneManager::ForEachScene(const std::function<void(Scene&)>& fn) const {
    // Indexing with a fresh size check lets fn add a scene, which is then visited too. The
    // persistent scene comes last.
    for (std::size_t i = 0; i < _scenes.size(); ++i) fn(*_scenes[i]);
    fn(*_persistent);
}

}  // namespace engine
