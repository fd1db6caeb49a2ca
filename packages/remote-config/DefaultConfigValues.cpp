/*
 * Builds the local defaults from the property list on first use and serves them by key. The table
 * is static and constant, so pointers from Find stay valid until it is destroyed at exit.
 */
#include "packages/remote-config/DefaultConfigValues.h"

#include <string>

#include "packages/remote-config/ConfigProperties.h"

namespace packages::remoteconfig {

const platform::DefaultTable& DefaultConfigValues::Defaults() {
#define LUNAVEX_DEFAULT_ENTRY(property, kind, key, fallback) \
    {LunavexConfigValues::key, platform::DefaultValue(detail::kind##Type(fallback))},
    static const platform::DefaultTable defaults{LUNAVEX_CONFIG_PROPERTIES(LUNAVEX_DEFAULT_ENTRY)};
#undef LUNAVEX_DEFAULT_ENTRY
    return defaults;
}

const platform::DefaultValue* DefaultConfigValues::Find(std::string_view key) {
    for (const auto& [name, value] : Defaults()) {
        if (name == key) return &value;
    }
    return nullptr;
}

// A known key gives its default as text marked with the Default source; an unknown key gives a
// default-constructed value.
platform::ConfigValue DefaultConfigValues::AsValue(std::string_view key) {
    const platform::DefaultValue* value = Find(key);
    return value ? platform::ConfigValue(platform::ToText(*value), platform::ValueSource::Default) : platform::ConfigValue();
}

}  // namespace packages::remoteconfig
