#pragma once
// The panel under the banner ("AdsBackground" under "Canvas"): as high as the banner plus the
// safe area's bottom inset, as wide as the screen.
#include "engine/core/Component.h"

namespace game::ads {

class IBannerBackground {
public:
    virtual ~IBannerBackground() = default;
    // Screen pixels.
    virtual float Height() const = 0;
};

// The device's banner.
class AndroidBannerBackground final : public IBannerBackground {
public:
    float Height() const override;
};

// A fixed height for running without a device.
class EditorBannerBackground final : public IBannerBackground {
public:
    float Height() const override { return 150.0f; }
};

class AdsBackgroundRescalingComponent final : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace game::ads
