#pragma once
// Turns a configuration key into a product-analytics user-property name: "banner_start_level"
// becomes "Banner Start Level".
#include <string>
#include <string_view>

namespace packages::analytics {

class RemoteConfigKeysExtensions {
public:
    static std::string FilterForProductAnalytics(std::string_view value);
    // First character upper-cased by ASCII rules, the rest unchanged.
    static std::string Capitalize(std::string_view value);
};

}  // namespace packages::analytics
