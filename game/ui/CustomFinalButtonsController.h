#pragma once
// The final screen's restart offer, shown a moment after the screen: a free restart after a
// three-star level (crystal-rush levels excepted), else a restart paid by a rewarded ad when one is
// loaded, else none. Nothing shows once the player has gone on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::ui {

class CustomFinalButtonsController final : public engine::Behaviour {
public:
    static constexpr const char* GameManagerName = "GameManager";
    static constexpr const char* ResultLevelStarsPrefs = "ResultLevelStars";

    enum class Offer { None, Free, Rewarded };
    static Offer Choose(int stars, bool crystalLevel, bool rewardedLoaded);

    void Start() override;

    // Set by the scene.
    engine::Ref<engine::SceneObject> defaultButtonRestart;
    engine::Ref<engine::SceneObject> rewardButtonRestart;
    float delayButtonsShow = 1;

private:
    engine::Routine Show();
};

}  // namespace game::ui
