#pragma once
// Back-end that writes a debug-log line per call, when switched on.
#include "packages/analytics/Analytics.h"

namespace packages::analytics {

class LoggingAnalytics final : public Analytics {
public:
    static constexpr const char* BackendName = "log";
    explicit LoggingAnalytics(bool enabled) : _enabled(enabled) {}
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetOnceUserProperty(const std::string& key, const std::string& value) override;
    void LogEvent(const std::string& eventName, const EventParameters& parameters) override;

private:
    bool _enabled;
};

}  // namespace packages::analytics
