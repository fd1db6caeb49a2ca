#pragma once
// The sound range of each configuration number that has one (the admin panel's slider bounds). A
// remote value outside it would break play (a blade growing downwards, a haptic tap every frame),
// so the live view reads such a value as its local default.
#include <optional>
#include <string_view>

namespace packages::remoteconfig {

struct ConfigRange {
    double minimum = 0;
    double maximum = 0;

    bool Contains(double value) const { return value >= minimum && value <= maximum; }
};

class ConfigRanges {
public:
    // Nothing for a key without a range (texts, switches and the numbers kept free).
    static std::optional<ConfigRange> Find(std::string_view key);
};

}  // namespace packages::remoteconfig
