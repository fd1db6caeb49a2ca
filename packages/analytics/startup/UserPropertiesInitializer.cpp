/*
 * Copies the remote configuration to product analytics once, in two stages. Start() checks the
 * switch held by AnalyticsInitialize and fetches the configuration; a routine then waits and sends
 * one property for each key.
 */
#include "packages/analytics/startup/UserPropertiesInitializer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "packages/analytics/AnalyticsInitialize.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/analytics/RemoteConfigKeysExtensions.h"
#include "packages/diagnostics/Utils.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "platform/product-analytics/ProductAnalyticsService.h"

namespace packages::analytics {

void UserPropertiesInitializer::Start() {
    engine::SceneObject* object = engine::Find(AnalyticsManager::ObjectName);
    const auto* initialize = object ? object->GetComponent<AnalyticsInitialize>() : nullptr;
    if (!initialize) diagnostics::Utils::LogAndCrash("AnalyticsInitialize is null on AnalyticsManager");
    // Leaving here means the configuration is not even fetched when product analytics is off.
    if (initialize->ProductAnalyticsDisabled()) return;
    _lunavexConfig = remoteconfig::LunavexRemoteConfigFactory::Create();
    StartRoutine(ReportAfterDelay());
}

engine::Routine UserPropertiesInitializer::ReportAfterDelay() {
    // Yields once per physics step, so the wait follows simulated steps, not rendered frames; the
    // member keeps the configuration alive meanwhile.
    for (int i = 0; i < DelayFixedSteps; ++i) co_await engine::NextFixedStep();
    auto& service = platform::ProductAnalyticsService::Get();
    for (const auto& key : _lunavexConfig->Keys()) {
        service.SetUserProperty(RemoteConfigKeysExtensions::FilterForProductAnalytics(key), _lunavexConfig->Value(key));
    }
}

}  // namespace packages::analytics
