#pragma once
// Name rules of the platform analytics service: trimmed, blanks to '_', ASCII lower case, cut to a
// limit. The lower-casing never follows the device's culture, so names are the same on every phone.
#include <cstddef>
#include <string>
#include <string_view>

namespace packages::analytics {

class PlatformAnalyticsExtensions {
public:
    static constexpr std::size_t EventKeyMaxLength = 40;
    static constexpr std::size_t UserPropertyKeyMaxLength = 24;

    // For event names and parameter names.
    static std::string NormalizeEventKeyName(std::string_view value);
    static std::string NormalizeUserPropertyKeyName(std::string_view value);

    // An empty name (or one of blanks only) is a fatal configuration fault. Over-long names are
    // logged and cut; lengths count characters, and a cut never splits a UTF-8 sequence.
    static std::string NormalizeKeyName(std::string_view value, std::size_t maxLength, std::string_view label);
};

}  // namespace packages::analytics
