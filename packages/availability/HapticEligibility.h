#pragma once
// The device's haptic abilities.
#include <memory>

namespace packages::availability {

class HapticEligibility {
public:
    virtual ~HapticEligibility() = default;
    virtual bool SimpleIOS() const = 0;   // simple haptic taps of the iOS kind
    virtual bool Continuous() const = 0;  // continuous haptics
};

// Android devices: neither kind, ever.
class AndroidHapticEligibility final : public HapticEligibility {
public:
    bool SimpleIOS() const override { return false; }
    bool Continuous() const override { return false; }
};

class HapticEligibilityFactory {
public:
    // A new AndroidHapticEligibility: continuous haptics never run.
    static std::unique_ptr<HapticEligibility> Find() { return std::make_unique<AndroidHapticEligibility>(); }
};

}  // namespace packages::availability
