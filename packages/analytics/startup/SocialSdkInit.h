#pragma once
// Starts the social network SDK and activates the app; the SDK's hide callback stops time while it
// covers the game.
#include "engine/core/Component.h"

namespace packages::analytics {

class SocialSdkInit final : public engine::Behaviour {
public:
    void Awake() override;

    static void OnInitComplete();
    static void OnHideUnity(bool isGameShown);
};

}  // namespace packages::analytics
