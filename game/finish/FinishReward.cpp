/*
 * Helpers shared by the finishes: working out and labelling rewards, reporting the win to the
 * GameManager, shaking the camera, taking control from the hero and seeding random sources by
 * place. They keep no state here; the level's diamond count lives in the preferences.
 */
#include "game/finish/FinishReward.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/animation/Animator.h"
#include "game/hero/Control.h"
#include "game/level/GameManager.h"

namespace game::finish {

// A count never saved reads as 0, so the reward is 0 too; 12 saved diamonds times 3 give 36.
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

void ShakeCamera() {
    if (engine::Camera* camera = engine::Camera::Main()) {
        if (auto* animator = camera->Object().GetComponent<engine::Animator>()) animator->SetTrigger("Drag");
    }
}

void TakeOverHero(level::Control& hero) {
    // Called while the control is still enabled and before its routines are stopped; the body is
    // frozen last.
    hero.FreeIt();
    hero.StopAllRoutines();
    hero.SetEnabled(false);
    hero.Object().SetParent(nullptr);
    if (auto* body = hero.GetComponent<engine::RigidBody>()) body->SetKinematic(true);
}

std::uint64_t PlaceSeed(engine::Vec3 position) {
    // Positions fall into cells of 1/16 unit: 1.0 and 1.05 both give 16 and so the same seed. The
    // signed step is needed because converting a negative float straight to unsigned is undefined.
    const auto cell = [](float v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(v * 16.0f)); };
    // The + 1 keeps the seed at the origin from being 0.
    return (cell(position.x) * 0x9E3779B97F4A7C15ull) ^ (cell(position.y) * 0xC2B2AE3D27D4EB4Full) ^ (cell(position.z) + 1);
}

level::Control* FindHero() {
    engine::SceneObject* hero = engine::Find("Hero");
    return hero != nullptr ? hero->GetComponent<level::Control>() : nullptr;
}

}  // namespace game::finish
