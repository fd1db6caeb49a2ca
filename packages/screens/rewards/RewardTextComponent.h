#pragma once
// The calendar's reward line: "+N" diamonds on days 1 to 4, the chest on the last day.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace packages::screens::rewards {

class RewardTextComponent final : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::ui::Text> rewardCrystalsCount;
    engine::Ref<engine::SceneObject> defaultRewardPanel;
    engine::Ref<engine::SceneObject> finalRewardPanel;

    engine::ui::Text* RewardCrystalsCount() const { return rewardCrystalsCount.Get(); }
    void UpdateBonusCount(const std::string& currentCount) {
        if (auto* text = rewardCrystalsCount.Get()) text->SetText("+" + currentCount);
    }
    // Shows one of the two panels; the other keeps its state.
    void ShowDefaultRewardPanel(bool state) {
        if (auto* panel = (state ? defaultRewardPanel : finalRewardPanel).Get()) panel->SetActive(true);
    }
};

}  // namespace packages::screens::rewards
