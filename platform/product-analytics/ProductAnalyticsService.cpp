#include "platform/product-analytics/ProductAnalyticsService.h"

#include "engine/core/Log.h"

namespace platform {

ProductAnalyticsService& ProductAnalyticsService::Get() { return engine::World::Require().Service<ProductAnalyticsService>(); }

void ProductAnalyticsService::SetLogging(bool enabled) {
    _logging = enabled;
    engine::Log::Info(engine::Cat("[ProductAnalytics] SetLogging(", enabled ? "true" : "false", ")"));
}

void ProductAnalyticsService::Initialize(std::string_view key) {
    _key = std::string(key);
    _initialized = true;
    engine::Log::Info(key.empty() ? "[ProductAnalytics] Initialize without a key" : "[ProductAnalytics] Initialize");
}

void ProductAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    _userProperties.insert_or_assign(std::string(name), std::string(value));
    engine::Log::Info(engine::Cat("[ProductAnalytics] SetUserProperty(", name, ", ", value, ")"));
}

void ProductAnalyticsService::SetOnceUserProperty(std::string_view name, std::string_view value) {
    _userProperties.try_emplace(std::string(name), std::string(value));
    engine::Log::Info(engine::Cat("[ProductAnalytics] SetOnceUserProperty(", name, ", ", value, ")"));
}

void ProductAnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (!_initialized) engine::Log::Warning(engine::Cat("[ProductAnalytics] LogEvent before Initialize: ", name));
    _events.push_back({std::string(name), parameters});
    engine::Log::Info(engine::Cat("[ProductAnalytics] LogEvent(", name, ", ", parameters.size(), " parameters)"));
}

void ProductAnalyticsService::Reset() { *this = ProductAnalyticsService(); }

}  // namespace platform
