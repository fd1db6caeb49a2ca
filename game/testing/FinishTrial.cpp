#include "game/testing/FinishTrial.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Preferences.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/content/AimBar.h"
#include "game/content/CameraRig.h"
#include "game/content/HeroRig.h"
#include "game/content/SandboxScene.h"
#include "game/finish/FinalAimTask.h"
#include "game/finish/FinishReward.h"
#include "game/finish/FinishStart.h"
#include "game/hero/Control.h"
#include "game/level/GameManager.h"
#include "game/level/MapSegment.h"
#include "packages/screens/testing/TestScreens.h"

namespace game::testing {

namespace {

constexpr float kRoadStart = -30;
constexpr float kHeroX = 3;  // just inside the zone, which starts 2 past the finish's start
constexpr int kArrivalFrames = 300;
constexpr int kAimFrames = 60;

}  // namespace

Game FinishGame(const engine::Template& finish) {
    return Game::WithScene([finish](engine::Scene&) {
        engine::Physics::SetQueriesHitTriggers(false);
        content::LevelServices();
        // Every screen authored, so the level stays loaded after the finish.
        packages::screens::testing::BuildScreens();
        engine::SceneObject& placed = engine::Instantiate(finish, engine::Vec3{}, engine::Quat::Identity());
        // The map runs its ground strip up to the finish's own road end, or to its end when it has none.
        float roadEnd = 0;
        if (const auto* segment = placed.GetComponent<level::MapSegment>()) {
            if (segment->MeshEndPos) {
                roadEnd = segment->MeshEndPos->Position().x;
            } else if (segment->EndPos) {
                roadEnd = segment->EndPos->Position().x;
            }
        }
        content::GroundBlock("Road", "Ground", kRoadStart, roadEnd, 0);
        content::AimBar();
        const auto rig = content::BuildHeroRig({kHeroX, 0, 0});
        content::BuildCameraRig(*rig.hero);
    });
}

FinishOutcome PlayFinishThrow(Game& game, const FinishThrow& shot) {
    FinishOutcome outcome;
    auto* manager = game.Find<level::GameManager>();
    if (manager == nullptr) return outcome;
    // Removed on return, so a later win of the same scene does not write into the gone outcome.
    const engine::Subscription rewardSeen = manager->finished.Subscribe([&outcome](int reward) { outcome.reward = reward; });

    const auto placed = [&] {
        const auto* zone = game.Find<finish::FinishStart>();
        const auto* hero = level::Control::Instance.Get();
        // Put on the point, from where it may settle onto the floor below.
        return zone != nullptr && zone->Finished && hero != nullptr && hero->CanTapToGrow && zone->FinishPoint &&
               std::abs(hero->Object().Position().x - zone->FinishPoint->Position().x) < 0.01f;
    };
    if (!game.RunUntil(placed, kArrivalFrames)) return outcome;
    game.Step(2);
    // The finish objects cleared the count when they started; these were picked up on the way.
    engine::Preferences::SetInt(finish::LevelDiamondsPrefs, shot.levelDiamonds);

    level::Control& hero = *level::Control::Instance;
    game.Press();
    game.RunUntil([&] { return hero.CurrentLong + hero.BladeSpeedRate() * 0.5f >= shot.bladeLength; },
                  static_cast<int>(shot.bladeLength) * 4 + 10);
    outcome.bladeLength = hero.CurrentLong;
    game.Release();

    auto* aim = game.World().FindObjectOfType<finish::FinalAimTask>(true);
    if (aim == nullptr || !game.RunUntil([&] { return aim->Object().ActiveInHierarchy(); }, kAimFrames)) return outcome;
    // The handle stopped where it gives the force: 100 at the centre, 0 at either end.
    if (auto* animator = aim->GetComponent<engine::Animator>()) animator->SetSpeed(0);
    if (aim->_handle) aim->_handle->anchoredPosition.x = (1 - shot.force / 100) * aim->_maxXPoint;
    aim->FinalTap();

    const double tapped = game.World().Clock().time;
    game.RunUntil([&] { return outcome.reward.has_value(); }, static_cast<int>(shot.seconds * 60));
    outcome.seconds = static_cast<float>(game.World().Clock().time - tapped);
    return outcome;
}

FinishOutcome ThrowAt(const engine::Template& finish, const FinishThrow& shot) {
    Game game = FinishGame(finish);
    return PlayFinishThrow(game, shot);
}

}  // namespace game::testing
