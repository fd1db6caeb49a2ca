/*
 * Awake subscribes to the world's InitializeCompleted event, whose template HostageCreation turns
 * into a child of this object; OnDestroy takes the listener back.
 */
#include "game/obstacles/HostageCreator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/level/WorldChose.h"

namespace game::obstacles {

void HostageCreator::Awake() {
    engine::SceneObject* manager = engine::Find(GameManagerName);
    auto* world = manager ? manager->GetComponent<level::WorldChose>() : nullptr;
    if (world == nullptr) {
        engine::Log::Error("HostageCreator: no WorldChose on \"GameManager\"; the cage stays empty");
        return;
    }
    _world = world;
    // The listener holds a handle rather than a bare pointer, so an event arriving after the
    // creator is gone does nothing.
    engine::Ref<HostageCreator> self = Self<HostageCreator>();
    _listener = world->InitializeCompleted.AddListener([self](const engine::Template& hostage) {
        if (auto* creator = self.Get()) creator->HostageCreation(hostage);
    });
}

void HostageCreator::OnDestroy() {
    // Zero means Awake never subscribed, as when no WorldChose was found.
    if (auto* world = _world.Get(); world != nullptr && _listener != 0) world->InitializeCompleted.RemoveListener(_listener);
}

void HostageCreator::HostageCreation(const engine::Template& hostage) {
    if (!hostage) {
        engine::Log::Error("HostageCreator: the world has no hostage template");
        return;
    }
    engine::SceneObject& spawned = engine::Instantiate(hostage, &Object());
    spawned.SetLocalPosition({});
    // The default (0, 180, 0, 0) is divided by its length, 180, and arrives here as (0, 1, 0, 0).
    spawned.SetLocalRotation(_quaternionRotate);
    _currentHostage = &spawned;
}

}  // namespace game::obstacles
