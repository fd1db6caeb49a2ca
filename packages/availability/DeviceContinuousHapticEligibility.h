/*
 * Forwards both questions to an eligibility object made in Awake(), which here is the Android one,
 * so both answers are false.
 */
#pragma once
// A scene component answering the device's haptic eligibility.
#include <memory>

#include "engine/core/Component.h"
#include "packages/availability/HapticEligibility.h"

namespace packages::availability {

class DeviceContinuousHapticEligibility final : public engine::Behaviour, public HapticEligibility {
public:
    void Awake() override { _eligibility = std::make_shared<AndroidHapticEligibility>(); }

    // The pointer is null until Awake() has run; asking earlier gives false instead of a crash.
    bool SimpleIOS() const override { return _eligibility && _eligibility->SimpleIOS(); }
    bool Continuous() const override { return _eligibility && _eligibility->Continuous(); }

private:
    std::shared_ptr<const HapticEligibility> _eligibility;
};

}  // namespace packages::availability
