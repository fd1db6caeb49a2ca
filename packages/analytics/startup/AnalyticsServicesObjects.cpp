/*
 * Builds the set of analytics objects, using object names as the record of what already exists.
 * Create() makes the manager first, with its components in a fixed order, then goes through
 * CreateKept() for the start-up objects, one component to an object. Settings reach the manager's
 * components only when the manager is created, so a later call with other settings changes nothing
 * on it.
 */
#include "packages/analytics/startup/AnalyticsServicesObjects.h"

#include "engine/core/World.h"
#include "packages/analytics/AnalyticsInitialize.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/analytics/AnalyticsSettings.h"
#include "packages/analytics/startup/AnalyticsSdkStartScript.h"
#include "packages/analytics/startup/AttributionSdkScript.h"
#include "packages/analytics/startup/SocialSdkInit.h"
#include "packages/analytics/startup/UserPropertiesInitializer.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "platform/settings/Settings.h"

namespace packages::analytics {
namespace {

template <typename T>
void CreateKept(const char* name) {
    // The name alone decides: an object of this name blocks creation even if it lacks T.
    if (engine::Find(name)) return;
    engine::SceneObject& object = engine::CreateObject(name);
    object.AddComponent<T>();
    engine::DontDestroyOnLoad(object);
}

}  // namespace

engine::SceneObject& AnalyticsServicesObjects::Create(const AnalyticsServicesSettings& settings) {
    engine::SceneObject* manager = engine::Find(AnalyticsManager::ObjectName);
    if (!manager) {
        manager = &engine::CreateObject(AnalyticsManager::ObjectName);
        // In this order: the facade reads the other two when it is created.
        manager->AddComponent<availability::ServicesAvailabilityComponent>();
        manager->AddComponent<AnalyticsInitialize>(settings.enableLogs, settings.productAnalyticsDisabled,
                                                   platform::Settings::Get(platform::settings::kProductAnalyticsKey));
        manager->AddComponent<AnalyticsSettings>();
        manager->AddComponent<AnalyticsManager>();
        engine::DontDestroyOnLoad(*manager);
    }
    // These come after the manager because UserPropertiesInitializer looks it up by name in
    // Start() and treats its absence as fatal.
    CreateKept<SocialSdkInit>("SocialSdk");
    CreateKept<AttributionSdkScript>("AttributionSdk");
    CreateKept<AnalyticsSdkStartScript>("GameAnalyticsSdk");
    CreateKept<UserPropertiesInitializer>("UserPropertiesInitializer");
    return *manager;
}

}  // namespace packages::analytics
