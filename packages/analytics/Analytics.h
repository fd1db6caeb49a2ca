#pragma once
// An analytics back-end: the facade hands every event and user property to each one in turn.
#include <string>

#include "platform/analytics-values/AnalyticsValue.h"

namespace packages::analytics {

using EventParameters = platform::AnalyticsParameters;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetOnceUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void LogEvent(const std::string& eventName, const EventParameters& parameters) = 0;
};

}  // namespace packages::analytics
