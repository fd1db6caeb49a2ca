/*
 * Expands the configuration's property list into one table row per property, built on the first
 * call and shared by later callers.
 */
#include "game/dev/AdminPanelProperties.h"

#include "packages/remote-config/ConfigProperties.h"
#include "packages/remote-config/LunavexConfigForAdminPanel.h"
#include "packages/remote-config/LunavexConfigValues.h"

namespace game::dev {

const std::vector<ConfigProperty>& ConfigPropertyTable() {
    using packages::remoteconfig::LunavexConfig;
    using packages::remoteconfig::LunavexConfigForAdminPanel;
    using packages::remoteconfig::LunavexConfigValues;
    namespace detail = packages::remoteconfig::detail;
// A row of kind Int gets ConfigKind::Int and a writer that takes detail::IntType out of the
// variant. std::get throws if the value holds another type, so callers check the kind first. The
// lambdas capture nothing, which lets them become plain function pointers.
#define LUNAVEX_PROPERTY_ROW(property, kind, key, fallback)                                                     \
    ConfigProperty{#property, ConfigKind::kind, LunavexConfigValues::key,                                      \
                   [](const LunavexConfig& config) { return ConfigValue(config.property()); },                 \
                   [](LunavexConfigForAdminPanel& config, const ConfigValue& value) {                          \
                       config.property(std::get<detail::kind##Type>(value));                                   \
                   }},
    static const std::vector<ConfigProperty> table{LUNAVEX_CONFIG_PROPERTIES(LUNAVEX_PROPERTY_ROW)};
#undef LUNAVEX_PROPERTY_ROW
    return table;
}

}  // namespace game::dev
