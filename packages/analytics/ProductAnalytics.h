#pragma once
// Back-end that forwards everything unchanged to the product-analytics service.
#include "packages/analytics/Analytics.h"

namespace packages::analytics {

class ProductAnalytics final : public Analytics {
public:
    static constexpr const char* BackendName = "product";
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetOnceUserProperty(const std::string& key, const std::string& value) override;
    void LogEvent(const std::string& eventName, const EventParameters& parameters) override;
};

}  // namespace packages::analytics
