#include "packages/remote-config/DefaultConfigValues.h"

#include <charconv>
#include <string>

#include "packages/remote-config/ConfigProperties.h"

namespace packages::remoteconfig {

namespace {
std::string Text(const platform::DefaultValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                char buffer[32];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
                return std::string(buffer, result.ptr);
            }
        },
        value);
}
}  // namespace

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

platform::ConfigValue DefaultConfigValues::AsValue(std::string_view key) {
    const platform::DefaultValue* value = Find(key);
    return value ? platform::ConfigValue(Text(*value), platform::ValueSource::Default) : platform::ConfigValue();
}

}  // namespace packages::remoteconfig
