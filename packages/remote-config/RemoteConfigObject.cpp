/*
 * Builds the tagged object that carries the remote configuration, or returns the one already
 * present.
 */
#include "packages/remote-config/RemoteConfigObject.h"

#include <string>

#include "engine/core/World.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"

namespace packages::remoteconfig {

engine::SceneObject& RemoteConfigObject::Create() {
    // Without this check, reloading the scene would add a second object with the same tag, each
    // with its own presenter.
    if (engine::SceneObject* kept = engine::FindWithTag(RemoteConfigTag)) return *kept;
    engine::SceneObject& object = engine::CreateObject("RemoteConfig");
    object.SetTag(std::string(RemoteConfigTag));
    object.AddComponent<RemoteConfigComponent>();
    engine::DontDestroyOnLoad(object);
    return object;
}

}  // namespace packages::remoteconfig
