/*
 * Finds the live configuration through the scene and hands it out directly or wrapped in an
 * override view, depending on the build type.
 */
#include "packages/remote-config/LunavexRemoteConfigFactory.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "packages/remote-config/LunavexConfigForAdminPanel.h"
#include "packages/remote-config/RemoteConfigComponent.h"
#include "packages/remote-config/RemoteConfigErrors.h"

namespace packages::remoteconfig {

std::shared_ptr<LunavexConfig> LunavexRemoteConfigFactory::Create() {
    engine::SceneObject* object = engine::FindWithTag(RemoteConfigTag);
    if (object == nullptr) throw engine::NullReferenceError("Either add the game object to the scene, or don't use this method.");
    auto* component = object->GetComponent<RemoteConfigComponent>();
    if (component == nullptr) {
        throw AssertionError(std::string("RemoteConfigComponent") + " is non-existent", "Check component to be existent.");
    }
    // Presenter is assigned in the component's Awake, so Create must run after that.
    if (component->Presenter->DistributionBuild()) return component->Presenter;
    // Wrappers from separate calls agree, because overrides live in the preference store, not in
    // the wrapper.
    return std::make_shared<LunavexConfigForAdminPanel>(component->Presenter);
}

}  // namespace packages::remoteconfig
