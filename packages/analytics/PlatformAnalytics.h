#pragma once
// Back-end for the platform-services SDK's analytics: forwards only while the services are ready
// (nothing is queued before that), with every name normalised and every value turned into text.
#include <string>

#include "engine/core/Ref.h"
#include "packages/analytics/Analytics.h"
#include "packages/availability/ServicesAvailability.h"

namespace packages::analytics {

class PlatformAnalytics final : public Analytics {
public:
    static constexpr const char* BackendName = "platform";

    explicit PlatformAnalytics(engine::Ref<availability::ServicesAvailability> servicesAvailability)
        : _servicesAvailability(std::move(servicesAvailability)) {}

    // The platform has no set-once: both set the property the same way.
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetOnceUserProperty(const std::string& key, const std::string& value) override;
    void LogEvent(const std::string& eventName, const EventParameters& parameters) override;

    // The text the platform receives for a parameter value; numbers never follow the locale.
    static std::string ValueToText(const platform::AnalyticsValue& value);

private:
    bool Ready() const;

    engine::Ref<availability::ServicesAvailability> _servicesAvailability;
};

}  // namespace packages::analytics
