/*
 * Passes names and typed values straight to the service, with no readiness check and no conversion
 * to text. Unlike PlatformAnalytics, set-once has its own service call here, so the two property
 * methods are not interchangeable. Events are also journalled; user properties are not.
 */
#include "packages/analytics/ProductAnalytics.h"

#include "packages/analytics/AnalyticsJournal.h"
#include "platform/product-analytics/ProductAnalyticsService.h"

namespace packages::analytics {

void ProductAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
    platform::ProductAnalyticsService::Get().SetUserProperty(key, value);
}

void ProductAnalytics::SetOnceUserProperty(const std::string& key, const std::string& value) {
    platform::ProductAnalyticsService::Get().SetOnceUserProperty(key, value);
}

void ProductAnalytics::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    platform::ProductAnalyticsService::Get().LogEvent(eventName, parameters);
    AnalyticsJournal::Append(BackendName, eventName, parameters);
}

}  // namespace packages::analytics
