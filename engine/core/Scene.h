#pragma once
// Scenes: named sets of root objects built by registered builder functions.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class World;

class Scene {
public:
    Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    int RootCount() const { return static_cast<int>(_roots.size()); }
    SceneObject& Root(int index) const { return *_roots.at(static_cast<std::size_t>(index)); }
    std::vector<SceneObject*> RootObjects() const;
    SceneObject& CreateObject(std::string name);

private:
    friend class World;
    friend class SceneManager;
    friend class SceneObject;
    std::string _name;
    int _handle;
    bool _loaded = true;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

enum class LoadMode { Single, Additive };

// An asynchronous scene load; it completes on a later frame, and only once activation is allowed.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : (_requested ? 0.9f : 0.0f); }
    Event<> completed;
    const std::string& SceneName() const { return _sceneName; }

private:
    friend class SceneManager;
    std::string _sceneName;
    LoadMode _mode = LoadMode::Single;
    bool _done = false;
    bool _requested = false;
    int _requestFrame = 0;
    bool _unload = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    explicit SceneManager(World& world);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    static void Register(const std::string& name, Builder builder);  // global registry of builders
    static bool IsRegistered(const std::string& name);

    // Asked for during a frame, loads run at its end.
    void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Builds at once; for start-up and tests.
    Scene* LoadSceneNow(const std::string& name, LoadMode mode = LoadMode::Single);

    Scene* ActiveScene() const;
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(const std::string& name) const;
    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene& SceneAt(int index) const { return *_scenes.at(static_cast<std::size_t>(index)); }
    Scene& PersistentScene() { return *_persistent; }
    // Every scene including the persistent one, for traversals.
    void ForEachScene(const std::function<void(Scene&)>& fn) const;

    void ProcessPendingLoads(int frame);
    // The scene that new root objects go to: the one being built, else the active one.
    Scene* BuildTarget() const { return _building; }
    bool HasPendingLoads() const { return !_pending.empty(); }
    void UnloadAll();

    Event<Scene&, LoadMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

private:
    Scene* DoLoad(const std::string& name, LoadMode mode);
    void DoUnload(Scene& scene);

    World& _world;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    int _nextHandle = 1;
    std::vector<std::shared_ptr<AsyncOperation>> _pending;
};

}  // namespace engine
