#pragma once
// The override configuration's properties as a table (name, kind, preference key, reader, writer), in
// their declaration order, so the admin panel treats every property alike.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace packages::remoteconfig {
class LunavexConfig;
class LunavexConfigForAdminPanel;
}  // namespace packages::remoteconfig

namespace game::dev {

enum class ConfigKind { Int, Float, Bool, Text };
using ConfigValue = std::variant<std::int32_t, float, bool, std::string>;

struct ConfigProperty {
    std::string_view name;
    ConfigKind kind;
    std::string_view key;  // where the override is stored
    ConfigValue (*read)(const packages::remoteconfig::LunavexConfig& config);
    void (*write)(packages::remoteconfig::LunavexConfigForAdminPanel& config, const ConfigValue& value);
};

const std::vector<ConfigProperty>& ConfigPropertyTable();

}  // namespace game::dev
