#pragma once
// User-property names the platform glue reports.

namespace packages::analytics {

struct UserProperties {
    static constexpr const char* UserContinuousHapticEligible = "ASMR Haptic Eligible";
    static constexpr const char* UserIOSSimpleHapticLegit = "iOS Simple Haptic Legit";
    static constexpr const char* UserIOSDeviceModel = "iOS Device Model";
};

}  // namespace packages::analytics
