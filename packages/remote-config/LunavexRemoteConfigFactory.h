#pragma once
// Where game code gets its configuration. In a distribution build: the live view of the
// RemoteConfigComponent on the object tagged RemoteConfigTag. In every other build: a new override
// view over it, where values stored in the preference store under the key's name win.
// Each call searches the scene; the build manifest is read once per live view, on first need.
#include <memory>
#include <string_view>

#include "packages/remote-config/LunavexConfig.h"

namespace packages::remoteconfig {

// The tag of the object that carries the RemoteConfigComponent.
inline constexpr std::string_view RemoteConfigTag = "RemoteConfig";

class LunavexRemoteConfigFactory {
public:
    // Throws engine::NullReferenceError when no object has the tag, and
    // AssertionError (RemoteConfigErrors.h) when it lacks the component.
    // The shared pointer is the caller's to keep; the live view inside stays owned by the component
    // and reads as the local defaults once the component is gone.
    static std::shared_ptr<LunavexConfig> Create();
};

}  // namespace packages::remoteconfig
