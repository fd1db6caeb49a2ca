#pragma once
// The values analytics services take: an event's parameters keep their insertion order.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// std::monostate stands for a parameter without a value.
using AnalyticsValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, std::vector<std::string>>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

}  // namespace platform
