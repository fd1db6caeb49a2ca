#pragma once
// Finds the readiness of the platform services on the scene object "AnalyticsManager".
#include "engine/core/Ref.h"
#include "packages/availability/ServicesAvailability.h"

namespace packages::availability {

class ServicesAvailabilityFactory {
public:
    // A missing object or component is a fatal configuration fault.
    static engine::Ref<ServicesAvailability> Find();
};

}  // namespace packages::availability
