#include "packages/availability/ServicesAvailabilityComponent.h"

#include <string>

#include "engine/core/Log.h"
#include "packages/availability/HapticEligibility.h"
#include "platform/services/DependencyCheck.h"
#include "platform/services/analytics/PlatformServicesAnalytics.h"

namespace packages::availability {

namespace {
std::string Capitalised(bool value) { return value ? "True" : "False"; }
}  // namespace

void ServicesAvailabilityComponent::Awake() {
    // The state is shared with the worker, so it outlives this component. The service is taken here, on
    // the main thread; the world waits for the worker before its services go.
    platform::PlatformServicesAnalytics& sdk = platform::PlatformServicesAnalytics::Get();
    platform::DependencyCheck::Get().CheckAndFixDependenciesAsync([state = _state, &sdk](platform::DependencyStatus status) {
        if (status != platform::DependencyStatus::Available) {
            state->initialized.store(false, std::memory_order_release);
            engine::Log::Error(engine::Cat("Could not resolve all platform services dependencies: ", platform::ToString(status)));
            return;
        }
        const auto haptics = HapticEligibilityFactory::Find();
        sdk.SetAnalyticsCollectionEnabled(true);
        sdk.SetUserProperty(kContinuousHapticProperty, Capitalised(haptics->Continuous()));
        sdk.SetUserProperty(kSimpleHapticProperty, Capitalised(haptics->SimpleIOS()));
        state->initialized.store(true, std::memory_order_release);
    });
}

}  // namespace packages::availability
