#include "packages/analytics/ProductAnalytics.h"

#include "packages/analytics/AnalyticsJournal.h"
#include "platform/product-analytics/ProductAnalyticsService.h"

namespace packages::analytics {

void ProductAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
    platform::ProductAnalyticsService::Shared().SetUserProperty(key, value);
}

void ProductAnalytics::SetOnceUserProperty(const std::string& key, const std::string& value) {
    platform::ProductAnalyticsService::Shared().SetOnceUserProperty(key, value);
}

void ProductAnalytics::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    platform::ProductAnalyticsService::Shared().LogEvent(eventName, parameters);
    AnalyticsJournal::Append(BackendName, eventName, parameters);
}

}  // namespace packages::analytics
