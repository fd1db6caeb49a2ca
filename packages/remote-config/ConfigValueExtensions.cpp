/*
 * Parses configuration text as a float in two passes, first checking the characters and then
 * converting; FloatValue adds the logging and the fallback.
 */
#include "packages/remote-config/ConfigValueExtensions.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/Log.h"

namespace packages::remoteconfig {

std::optional<float> ConfigValueExtensions::ParseFloat(std::string_view text) {
    int digits = 0;
    int points = 0;
    // This check refuses what from_chars would accept, such as "-1" or "inf". Both ".5" and "5."
    // pass, while "." has no digit and "1.2.3" has two points.
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) return std::nullopt;
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // Digits alone can still overflow a float, for instance a 1 followed by forty zeros.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

float ConfigValueExtensions::FloatValue(const platform::ConfigValue& value, float fallback) {
    if (auto number = ParseFloat(value.StringValue())) return *number;
    engine::Log::Error(engine::Cat("Tried to parse \"", value.StringValue(), "\" to float and failed. It came from \"",
                                   platform::ToString(value.Source()), "\"."));
    return fallback;
}

}  // namespace packages::remoteconfig
