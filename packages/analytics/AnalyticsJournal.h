#pragma once
// One JSON line per event a back-end handled, appended to analytics.jsonl in the data folder, so a
// run can be checked from outside: {"backend":...,"name":...,"params":[[name, value], ...]}, the
// parameters exactly as the back-end received them, in order.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/analytics-values/AnalyticsValue.h"

namespace packages::analytics {

class AnalyticsJournal {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    // Past this size the journal moves to "analytics.jsonl.1" (replacing the older one) and a new one begins.
    static constexpr std::uintmax_t kDefaultLimit = 16u << 20;
    static void SetLimit(std::uintmax_t bytes);

    static std::filesystem::path Path();
    // A failed write is logged; the event itself is not affected.
    static void Append(std::string_view backend, std::string_view name, const platform::AnalyticsParameters& params);
};

}  // namespace packages::analytics
