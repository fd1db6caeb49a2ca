/*
 * Starts the product-analytics service in two steps: Awake gathers what the start needs, and Start
 * passes the settings through the presenter to one run of the initializer. The service is left
 * untouched when it is switched off or when no haptic eligibility was found.
 */
#include "packages/analytics/AnalyticsInitialize.h"

#include "packages/analytics/UserProperties.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "platform/product-analytics/ProductAnalyticsService.h"

namespace packages::analytics {
void AnalyticsInitialize::Awake() {
    _analyticsInitializePresenter = std::make_shared<InitializaerPresenterImpl>(
        Self<AnalyticsInitialize>(), availability::HapticEligibilityFactory::Find());
}

void AnalyticsInitialize::Start() {
    if (_analyticsInitializePresenter) _analyticsInitializePresenter->Init(productAnalyticsKey, productAnalyticsDisabled);
}

void InitializaerPresenterImpl::Init(const std::string& key, bool disabled) {
    // The run dereferences the eligibility, so without one the whole start is skipped, not just
    // the user property.
    if (!_hapticEligibility) return;
    ProductAnalyticsInit(key, disabled).Run(*_hapticEligibility, !buildinfo::BuildManifestProvider::IsDistributionBuild());
}

void ProductAnalyticsInit::Run(const availability::HapticEligibility& hapticEligibility, bool developmentBuild) const {
    if (_productAnalyticsDisabled) return;
    auto& service = platform::ProductAnalyticsService::Get();
    // Set before Initialize, so logging is already on while the service starts.
    if (developmentBuild) service.SetLogging(true);
    service.Initialize(_productAnalyticsKey);
    // Sent as the text "True" or "False", because user properties are strings here.
    service.SetOnceUserProperty(UserProperties::UserContinuousHapticEligible,
                                hapticEligibility.Continuous() ? "True" : "False");
}

}  // namespace packages::analytics
