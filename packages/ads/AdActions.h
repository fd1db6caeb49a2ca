#pragma once
// What callers hand the ads facade: an action to run when the ad has done its part, and for
// rewarded ads optionally what to run when the reward cannot come because showing failed.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "packages/analytics/events/IAnalytics.h"

namespace packages::ads {

using AdAction = std::function<void()>;
using Analytics = engine::Ref<analytics::IAnalytics>;

// How the log lines describe an action.
inline std::string Describe(const std::string& adName, const AdAction& action) {
    if (!action) return "none";
    return adName.empty() ? "unnamed" : adName;
}

}  // namespace packages::ads
