#include "packages/analytics/AnalyticsInitialize.h"

#include "packages/analytics/UserProperties.h"
#include "packages/build-info/BuildManifestProvider.h"
#include "platform/product-analytics/ProductAnalyticsService.h"

namespace packages::analytics {
namespace {

// Every build that is not made for distribution is a development build.
bool IsDevelopmentBuild() {
    buildinfo::BuildManifest manifest;
    return !(buildinfo::BuildManifestProvider::TryGetManifest(manifest) &&
             buildinfo::BuildManifestExtensions::IsDistributionBuild(manifest));
}

}  // namespace

void AnalyticsInitialize::Awake() {
    _analyticsInitializePresenter = std::make_shared<InitializaerPresenterImpl>(
        Self<AnalyticsInitialize>(), availability::HapticEligibilityFactory::Find());
}

void AnalyticsInitialize::Start() {
    if (_analyticsInitializePresenter) _analyticsInitializePresenter->Init(productAnalyticsKey, productAnalyticsDisabled);
}

void InitializaerPresenterImpl::Init(const std::string& key, bool disabled) {
    if (!_hapticEligibility) return;
    ProductAnalyticsInit(key, disabled).Run(*_hapticEligibility, IsDevelopmentBuild());
}

void ProductAnalyticsInit::Run(const availability::HapticEligibility& hapticEligibility, bool developmentBuild) const {
    if (_productAnalyticsDisabled) return;
    auto& service = platform::ProductAnalyticsService::Shared();
    if (developmentBuild) service.SetLogging(true);
    service.Initialize(_productAnalyticsKey);
    service.SetOnceUserProperty(UserProperties::UserContinuousHapticEligible,
                                hapticEligibility.Continuous() ? "True" : "False");
}

}  // namespace packages::analytics
