#pragma once
// The local default of every configuration key, in the order of LunavexConfig's properties.
#include <string_view>

#include "platform/services/RemoteConfig.h"

namespace packages::remoteconfig {

class DefaultConfigValues {
public:
    // Built once, on first use, and never changed.
    static const platform::DefaultTable& Defaults();
    // The default of one key; null for a key the configuration does not know.
    static const platform::DefaultValue* Find(std::string_view key);
    // The default as the service would keep it, with its source Default; empty and Static when unknown.
    static platform::ConfigValue AsValue(std::string_view key);
};

}  // namespace packages::remoteconfig
