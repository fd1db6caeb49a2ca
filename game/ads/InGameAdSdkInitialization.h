#pragma once
// Starts the in-game video advertising service when created, with the consent the player gave
// (the game-state store's consent flag).
#include "engine/core/Component.h"
#include "platform/video-ads/InGameVideoAdService.h"

namespace game {

class InGameAdSdkInitialization final : public engine::Behaviour {
public:
    void Awake() override;

    // The configuration record the service is started with.
    static platform::InGameVideoAdConfig Config(bool consentGiven);
};

}  // namespace game
