#pragma once
// Reading configuration values as numbers, independent of the device's locale.
#include <optional>
#include <string_view>

#include "platform/services/RemoteConfig.h"

namespace packages::remoteconfig {

class ConfigValueExtensions {
public:
    // Digits with at most one '.', nothing else: no sign, blanks, exponent or group separators.
    static std::optional<float> ParseFloat(std::string_view text);
    // The value as a float; a text that does not parse is logged with its source and reads as `fallback`.
    static float FloatValue(const platform::ConfigValue& value, float fallback);
};

}  // namespace packages::remoteconfig
