#pragma once
// Settings of the analytics facade on the object "AnalyticsManager"; starts the product-analytics
// service at start unless it is switched off.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "packages/analytics/AnalyticsInitializePresenter.h"

namespace packages::analytics {

class AnalyticsInitialize final : public engine::Behaviour {
public:
    AnalyticsInitialize() = default;
    // The key is a setting (platform::settings::kProductAnalyticsKey), passed in by the scene.
    AnalyticsInitialize(bool enableLogs_, bool productAnalyticsDisabled_, std::string productAnalyticsKey_)
        : enableLogs(enableLogs_),
          productAnalyticsDisabled(productAnalyticsDisabled_),
          productAnalyticsKey(std::move(productAnalyticsKey_)) {}

    void Awake() override;
    void Start() override;

    bool EnableLogs() const { return enableLogs; }
    bool ProductAnalyticsDisabled() const { return productAnalyticsDisabled; }

private:
    std::shared_ptr<AnalyticsInitializePresenter> _analyticsInitializePresenter;

public:
    bool enableLogs = false;
    bool productAnalyticsDisabled = false;
    std::string productAnalyticsKey;
};

}  // namespace packages::analytics
