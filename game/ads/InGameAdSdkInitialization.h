#pragma once
// Starts the in-game video advertising service when created, with the consent the player gave
// (the game-state store's consent flag).
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "platform/video-ads/InGameVideoAdService.h"

namespace game {

class InGameAdSdkInitialization final : public engine::Behaviour {
public:
    void Awake() override;

    static constexpr const char* ObjectName = "InGameAdSdkInitialization";
    // The loading scene's object, created once per run and kept across scene loads.
    static engine::SceneObject& CreateKept();

    // The configuration record the service is started with.
    static platform::InGameVideoAdConfig Config(bool consentGiven);
};

}  // namespace game
