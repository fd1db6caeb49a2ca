#include "game/finish/FinishReward.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/level/GameManager.h"

namespace game::finish {

int MultipliedReward(int multiplier) { return engine::Preferences::GetInt(LevelDiamondsPrefs, 0) * multiplier; }

std::string RewardLabelText(int reward, bool multiplication) {
    return multiplication ? "X" + std::to_string(reward) : std::to_string(reward);
}

bool SendFinalState(int reward) {
    engine::SceneObject* object = engine::Find("GameManager");
    auto* manager = object ? object->GetComponent<level::GameManager>() : nullptr;
    if (manager == nullptr) {
        engine::Log::Error("Finish: no GameManager on \"GameManager\"; the win is not reported");
        return false;
    }
    manager->FinalState(reward);
    return true;
}

void ResetLevelDiamonds() { engine::Preferences::SetInt(LevelDiamondsPrefs, 0); }

}  // namespace game::finish
