/*
 * Looks the component up anew on each call and hands it out as its interface.
 */
#include "packages/availability/ServicesAvailabilityFactory.h"

#include "engine/core/World.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/diagnostics/Utils.h"

namespace packages::availability {

engine::Ref<ServicesAvailability> ServicesAvailabilityFactory::Find() {
    engine::SceneObject* object = engine::Find("AnalyticsManager");
    auto* component = object ? object->GetComponent<ServicesAvailabilityComponent>() : nullptr;
    // A missing object and a missing component both arrive here as null, so the manager must be
    // created before the first call.
    if (component == nullptr) diagnostics::Utils::LogAndCrash("ServicesAvailabilityComponent is null");
    return engine::Ref<ServicesAvailability>(component);
}

}  // namespace packages::availability
