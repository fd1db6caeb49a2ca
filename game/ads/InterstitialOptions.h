#pragma once
// A switch that keeps every interstitial away while it is set; cleared when the component starts.
#include "engine/core/Component.h"

namespace game::ads {

class InterstitialOptions final : public engine::Behaviour {
public:
    void Start() override { _disableInterstitial = false; }
    bool DisableInterstitial() const { return _disableInterstitial; }
    void DisableInterstitial(bool value) { _disableInterstitial = value; }

private:
    bool _disableInterstitial = false;
};

}  // namespace game::ads
