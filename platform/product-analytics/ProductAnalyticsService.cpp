/*
 * Records user properties and events in memory, and logs each call that changes them. Reset
 * returns the service to its freshly built state, so Initialize has to run again before events are
 * logged without a warning.
 */
#include "platform/product-analytics/ProductAnalyticsService.h"

#include "engine/core/Log.h"
#include "platform/service-log/ServiceLog.h"

namespace platform {

namespace {
constexpr ServiceLog kLog{"ProductAnalytics"};
}  // namespace

ProductAnalyticsService& ProductAnalyticsService::Get() { return engine::World::Require().Service<ProductAnalyticsService>(); }

void ProductAnalyticsService::SetLogging(bool enabled) {
    _logging = enabled;
    kLog.Info("SetLogging(", enabled ? "true" : "false", ")");
}

void ProductAnalyticsService::Initialize(std::string_view key) {
    _key = std::string(key);
    _initialized = true;
    // Only the presence of the key reaches the log, not its text.
    kLog.Info(key.empty() ? "Initialize without a key" : "Initialize");
}

void ProductAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    _userProperties.insert_or_assign(std::string(name), std::string(value));
    kLog.Info("SetUserProperty(", name, ", ", value, ")");
}

void ProductAnalyticsService::SetOnceUserProperty(std::string_view name, std::string_view value) {
    // try_emplace leaves an existing entry alone, even one written by SetUserProperty: after
    // setting "level" to "1" there, setting it once to "2" keeps "1".
    _userProperties.try_emplace(std::string(name), std::string(value));
    kLog.Info("SetOnceUserProperty(", name, ", ", value, ")");
}

void ProductAnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    // An early event draws a warning but is still recorded.
    if (!_initialized) kLog.Warning("LogEvent before Initialize: ", name);
    _events.push_back({std::string(name), parameters});
    kLog.Info("LogEvent(", name, ", ", parameters.size(), " parameters)");
}

void ProductAnalyticsService::Reset() { *this = ProductAnalyticsService(); }

}  // namespace platform
