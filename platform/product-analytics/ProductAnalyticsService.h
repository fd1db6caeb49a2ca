#pragma once
// Stand-in for the product-analytics service: one shared instance, initialised with a key that is
// never logged. Records user properties and events so tests and tools can inspect them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics-values/AnalyticsValue.h"
#include "engine/core/World.h"

namespace platform {

struct ProductAnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
};

class ProductAnalyticsService final : public engine::Subsystem {
public:
    // The service of the current world, added to it when it has none yet.
    static ProductAnalyticsService& Get();

    void SetLogging(bool enabled);
    void Initialize(std::string_view key);
    void SetUserProperty(std::string_view name, std::string_view value);
    // A property already set once keeps its first value.
    void SetOnceUserProperty(std::string_view name, std::string_view value);
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters);

    bool IsInitialized() const { return _initialized; }
    bool LoggingEnabled() const { return _logging; }
    bool HasKey() const { return !_key.empty(); }
    const std::map<std::string, std::string>& UserProperties() const { return _userProperties; }
    const std::vector<ProductAnalyticsEvent>& Events() const { return _events; }
    void Reset();

private:
    bool _initialized = false;
    bool _logging = false;
    std::string _key;
    std::map<std::string, std::string> _userProperties;
    std::vector<ProductAnalyticsEvent> _events;
};

}  // namespace platform
