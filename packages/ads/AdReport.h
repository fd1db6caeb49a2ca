#pragma once
// Reports an ad event to the analytics facade, which may be missing from the scene.
#include "engine/core/Log.h"
#include "packages/ads/AdActions.h"

namespace packages::ads {

inline void Report(const Analytics& analytics, void (analytics::IAnalytics::*event)()) {
    if (analytics::IAnalytics* facade = analytics.Get()) {
        (facade->*event)();
    } else {
        engine::Log::Error("AnalyticsManager is missing: the ad event is not reported");
    }
}

}  // namespace packages::ads
