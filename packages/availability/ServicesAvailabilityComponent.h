#pragma once
// Starts the platform services' dependency check when created. The check completes on a worker
// thread, which enables analytics collection, reports the haptic eligibility as user properties
// and, last, publishes readiness; the main thread polls it.
#include <atomic>
#include <memory>

#include "engine/core/Component.h"
#include "packages/availability/ServicesAvailability.h"

namespace packages::availability {

class ServicesAvailabilityComponent final : public engine::Behaviour, public ServicesAvailability {
public:
    ServicesAvailabilityComponent() = default;
    // A second copy would start a second check; the services have one readiness per run.
    ServicesAvailabilityComponent(const ServicesAvailabilityComponent&) = delete;

    void Awake() override;

    bool ServicesInitialized() const override { return _state->initialized.load(std::memory_order_acquire); }

    // The platform user-property names of "ASMR Haptic Eligible" and "iOS Simple Haptic Legit".
    static constexpr const char* kContinuousHapticProperty = "asmr_haptic_eligible";
    static constexpr const char* kSimpleHapticProperty = "ios_simple_haptic_legit";

private:
    // Shared with the worker thread, so a component destroyed before the check ends is never touched.
    struct State {
        std::atomic<bool> initialized{false};
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

// Readiness for builds without the platform services: ready from construction on.
class AlwaysAvailableServices final : public ServicesAvailability {
public:
    bool ServicesInitialized() const override { return true; }
};

}  // namespace packages::availability
