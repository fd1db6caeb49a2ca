/*
 * Checks a range of obstacle components, from ragdoll enemies and crumbling platforms to timers,
 * cube counters and stretched textures, without the full hero. A test builds its objects in the
 * function passed to ObstacleGame, steps the game so the components are running, and then looks
 * them up again by name. The trigger is a falling body, a toucher placed inside a collider or a
 * direct call. Times are counted in steps, 60 to the second, with a few to spare around the
 * expected moment. Several tests repeat the trigger to show that the reaction happens once.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/CubeBlocks.h"
#include "game/hero/Control.h"
#include "game/cutting/CubesInfo.h"
#include "game/obstacles/AnvilFall.h"
#include "game/obstacles/BoomAfterKill.h"
#include "game/obstacles/CrushPlatform.h"
#include "game/obstacles/EnemyKill.h"
#include "game/obstacles/FullCutedObstacle.h"
#include "game/obstacles/HingeJointFix.h"
#include "game/obstacles/KillDeadZone.h"
#include "game/obstacles/ObstacleActiveTimer.h"
#include "game/obstacles/ObstacleCubeCounter.h"
#include "game/obstacles/ObstacleMaterialSize.h"
#include "game/obstacles/PowerObstacleMono.h"
#include "game/obstacles/Screw.h"
#include "tests/game/obstacles/ObstacleScene.h"
#include "tests/support/LogCapture.h"

namespace {

using game::obstacles::EnemyKill;

// An enemy whose ragdoll has `bodies` parts under "metarig_enemy", over a floor.
engine::SceneObject& Enemy(int bodies, bool boom) {
    engine::SceneObject& enemy = engine::CreateObject("Enemy");
    enemy.SetPosition({0, 1, 0});
    // A trigger, so a falling anvil passes into the figure instead of coming to rest on top of it.
    enemy.AddComponent<engine::BoxCollider>(engine::Vec3{1, 2, 1}).SetTrigger(true);
    tests::AnimatorWith(enemy, {}, {"Number"});
    engine::CreateObject("Skin", &enemy).AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Capsule);
    engine::CreateObject("Burst", &enemy).AddComponent<engine::ParticleSystem>();
    // The boom test looks the skeleton up by this constant, and the ragdoll parts hang below it.
    engine::SceneObject& rig = engine::CreateObject(game::obstacles::BoomAfterKill::SkeletonName, &enemy);
    std::vector<engine::Ref<engine::RigidBody>> parts;
    for (int i = 0; i < bodies; ++i) {
        engine::SceneObject& part = tests::BoxAt("Part", {static_cast<float>(i) * 0.2f, 1, 0}, {0.2f, 0.2f, 0.2f}, false, &rig);
        parts.emplace_back(&part.AddComponent<engine::RigidBody>());
    }
    auto& kill = enemy.AddComponent<EnemyKill>();
    // The list is complete before a test takes its first step. EnemyKill refuses to work with
    // fewer than 9 bodies.
    kill._rigidbodies = parts;
    if (boom) enemy.AddComponent<game::obstacles::BoomAfterKill>();
    return enemy;
}

// The chain runs from the anvil entering the trigger to the kill. The kill turns the bodies from
// kinematic to dynamic and switches the animator off, and the boom then hides the skeleton and
// removes the enemy.
TEST(EnemyKill, ARagdollTakesOverWhenTheAnvilFallsIntoTheEnemyAndTheBoomRemovesIt) {
    auto game = tests::ObstacleGame([] {
        tests::BoxAt("Floor", {0, -0.5f, 0}, {20, 1, 6}).SetTag("Ground");
        Enemy(11, true);
        // It starts well above the enemy, so the first step still finds the figure alive and its
        // bodies kinematic.
        engine::SceneObject& anvil = tests::BoxAt("Anvil", {0, 6, 0}, {0.8f, 0.8f, 0.8f});
        anvil.AddComponent<engine::RigidBody>();
        anvil.AddComponent<game::obstacles::AnvilFall>();
    });
    game.Step(1);
    auto* enemy = game.Find("Enemy")->GetComponent<EnemyKill>();
    for (auto& part : enemy->_rigidbodies) EXPECT_TRUE(part->IsKinematic()) << "alive: the animation holds the figure";

    ASSERT_TRUE(game.RunUntil([&] { return enemy->Killed(); }, 120));
    // The last clip must be the shot, so a clang from the anvil must not come after it.
    EXPECT_EQ(tests::ObstacleSound().LastPlayed(), game::obstacles::InteractiveObstacleSound::CannonShot);
    for (auto& part : enemy->_rigidbodies) EXPECT_TRUE(part->IsDynamic());
    EXPECT_FALSE(game.Find("Enemy")->GetComponent<engine::Animator>()->Enabled());
    // The skeleton is switched off but not yet destroyed at this point, so it can still be found
    // below the enemy.
    engine::SceneObject* skeleton = game.Find("Enemy")->FindDescendant(game::obstacles::BoomAfterKill::SkeletonName);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_FALSE(skeleton->ActiveSelf());
    // The removal is due after one second, or 60 steps; ten more give it room.
    game.Step(70);
    EXPECT_EQ(game.Find("Enemy"), nullptr) << "gone a second after the boom";
}

TEST(EnemyKill, ANewPoseIsNeverTheLastOne) {
    // Nine bodies is the smallest ragdoll EnemyKill accepts, and without the boom nothing removes
    // the enemy during the test.
    auto game = tests::ObstacleGame([] { Enemy(9, false); });
    game.Step(1);
    auto* enemy = game.Find("Enemy")->GetComponent<EnemyKill>();
    // Collects the distinct poses. Switching back and forth between two numbers would pass the
    // checks inside the loop, but not the final count.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int last = enemy->LastNumber();
        enemy->ChangeNumber();
        EXPECT_NE(enemy->LastNumber(), last);
        EXPECT_GE(enemy->LastNumber(), 0);
        EXPECT_LT(enemy->LastNumber(), EnemyKill::Poses);
        seen.insert(enemy->LastNumber());
    }
    // Valid numbers run from 0 to Poses - 1, so a set of exactly Poses entries means that each
    // pose came up at least once.
    EXPECT_EQ(static_cast<int>(seen.size()), EnemyKill::Poses);
}

TEST(EnemyKill, AnEnemyWithTooFewBodiesSaysSoAndIsNeverKilled) {
    // Created before the game, so that it also catches errors logged while the scene starts.
    tests::LogCapture log;
    // One body short of the limit, and with the boom attached, so that a kill that went through
    // would also make the enemy disappear.
    auto game = tests::ObstacleGame([] { Enemy(8, true); });
    game.Step(1);
    auto* enemy = game.Find("Enemy")->GetComponent<EnemyKill>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "at least 9"));
    enemy->Kill();
    // Longer than the second after which the boom would have removed a killed enemy.
    game.Step(70);
    EXPECT_FALSE(enemy->Killed());
    EXPECT_NE(game.Find("Enemy"), nullptr);
}

TEST(CrushPlatform, CrumblesOnceInAShuffledOrderEachPieceSoonAfterTheLast) {
    constexpr int kPieces = 8;
    auto game = tests::ObstacleGame([] {
        auto& platform = tests::BoxAt("Platform", {0, 0, 0}, {8, 0.5f, 4});
        auto& crush = platform.AddComponent<game::obstacles::CrushPlatform>();
        for (int i = 0; i < kPieces; ++i) {
            // Centres run from -3.5 to 3.5 one unit apart while a piece is 0.9 wide, so neighbours
            // keep a gap of 0.1. At y -2 they lie clear below the platform, and the hero lands on
            // the platform itself.
            auto& piece = tests::BoxAt("Piece", {static_cast<float>(i) - 3.5f, -2, 0}, {0.9f, 0.4f, 3});
            auto& body = piece.AddComponent<engine::RigidBody>();
            // Kinematic holds a piece in place; the loop below takes the change to dynamic as the
            // moment it falls.
            body.SetKinematic(true);
            crush._rigidbodies.emplace_back(&body);
        }
    });
    game.Step(1);
    auto* crush = game.Find("Platform")->GetComponent<game::obstacles::CrushPlatform>();
    // A copy made before the landing, because the platform reorders its own list. Index i
    // therefore means the same piece for the whole test.
    const std::vector<engine::Ref<engine::RigidBody>> authored = crush->_rigidbodies;
    auto& hero = engine::CreateObject("Hero");
    hero.SetPosition({0, 2, 0});
    hero.AddComponent<engine::BoxCollider>(engine::Vec3{0.5f, 0.5f, 0.5f});
    hero.AddComponent<engine::RigidBody>();
    // The platform meets an object that carries a Control, but the component is switched off so
    // that the box simply falls under physics.
    hero.AddComponent<game::level::Control>().SetEnabled(false);
    ASSERT_TRUE(game.RunUntil([&] { return crush->Crumbling(); }, 120));

    // Minus one means not fallen yet. Only the first frame in which a piece is dynamic is kept.
    std::vector<int> fallFrame(kPieces, -1);
    // With at most 7 frames between falls, the 7 gaps between 8 pieces take up to 49 frames, so
    // 120 is ample.
    for (int frame = 0; frame < 120; ++frame) {
        for (int i = 0; i < kPieces; ++i) {
            // Looked at before the step, so a piece that was already released when crumbling began
            // gets frame 0.
            if (fallFrame[static_cast<std::size_t>(i)] < 0 && authored[static_cast<std::size_t>(i)]->IsDynamic()) {
                fallFrame[static_cast<std::size_t>(i)] = frame;
            }
        }
        game.Step(1);
    }
    std::vector<int> order(fallFrame);
    // Sorted by time, because the order of the pieces is shuffled and only the gaps between falls
    // matter. A piece that never fell keeps its -1 and comes first, where the next check stops the
    // test.
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_GE(order[i], 0) << "every piece falls";
        if (i > 0) {
            // A tenth of a second is 6 frames at this rate; the seventh allows for rounding up to
            // a whole frame.
            EXPECT_LE(order[i] - order[i - 1], 7) << "within 0.1 s of the one before (at 60 frames a second)";
        }
    }
    EXPECT_NE(crush->_rigidbodies, authored) << "the stored order is the shuffled one";
    // Same pieces, other order: this rules out a shuffle that loses one or lists one twice.
    EXPECT_TRUE(std::is_permutation(crush->_rigidbodies.begin(), crush->_rigidbodies.end(), authored.begin()));

    // A second landing starts nothing.
    const auto shuffled = crush->_rigidbodies;
    // Dropped from above once more, so the platform gets a second landing. The list would change
    // if it shuffled again.
    hero.SetPosition({0, 3, 0});
    game.Step(60);
    EXPECT_EQ(crush->_rigidbodies, shuffled);
}

TEST(Screw, AnyTouchOfItsGearDropsTheScrew) {
    auto game = tests::ObstacleGame([] {
        engine::SceneObject& screw = engine::CreateObject("Screw");
        tests::AnimatorWith(screw, {"Fall"});
        auto& component = screw.AddComponent<game::obstacles::Screw>();
        for (int i = 0; i < 2; ++i) {
            // Solid shelves, listed with the screw because it has to switch their colliders off
            // when it drops.
            component.boxColliders.emplace_back(
                tests::BoxAt("Shelf", {static_cast<float>(i) * 2, 0, 0}, {1, 0.2f, 1}, false, &screw).GetComponent<engine::BoxCollider>());
        }
        engine::SceneObject& holder = engine::CreateObject("GearHolder", &screw);
        // The gear sits two levels below the screw and is not handed a reference to it, so
        // GearPush has to find the screw by itself.
        tests::BoxAt("Gear", {0, 5, 0}, {1, 1, 1}, true, &holder).AddComponent<game::obstacles::GearPush>();
    });
    game.Step(1);
    tests::Toucher({0, 5, 0}, "Untagged");  // any entry, not only the hero's
    game.Step(3);
    auto* screw = game.Find("Screw")->GetComponent<game::obstacles::Screw>();
    EXPECT_TRUE(screw->Stopped());
    EXPECT_TRUE(game.Find("Screw")->GetComponent<engine::Animator>()->GetBool("Fall"));
    for (auto& box : screw->boxColliders) EXPECT_FALSE(box->Enabled());
}

TEST(PowerObstacleMono, APlayerStopsTheSwingOfTheAnimatorAboveAndNothingElseDoes) {
    // In place before the scene starts, since the error about the missing animator is checked only
    // near the end.
    tests::LogCapture log;
    auto game = tests::ObstacleGame([] {
        engine::SceneObject& hammer = engine::CreateObject("Hammer");
        tests::AnimatorWith(hammer, {}, {"StopAnimation"});
        engine::SceneObject& arm = engine::CreateObject("Arm", &hammer);
        // The animator is two levels up, on the hammer, so looking at the direct parent alone
        // would not find it.
        tests::BoxAt("Sensor", {0, 0, 0}, {2, 2, 2}, true, &arm).AddComponent<game::obstacles::PowerObstacleMono>();
        // No parent and therefore no animator above it; at x 50 it stays clear of the touchers
        // placed at the origin.
        tests::BoxAt("Lonely", {50, 0, 0}, {2, 2, 2}, true).AddComponent<game::obstacles::PowerObstacleMono>();
    });
    game.Step(1);
    auto* animator = game.Find("Hammer")->GetComponent<engine::Animator>();
    tests::Toucher({0, 0, 0}, "Untagged");
    game.Step(3);
    EXPECT_EQ(animator->GetInteger("StopAnimation"), 0) << "only the hero or the blade";
    // A second object with the helper's default tag, so the sensor sees a new entry while the
    // untagged one is still in place.
    tests::Toucher({0, 0, 0});
    game.Step(3);
    EXPECT_EQ(animator->GetInteger("StopAnimation"), 1);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no animator above it"));
    EXPECT_FALSE(game.Find("Lonely")->GetComponent<game::obstacles::PowerObstacleMono>()->HasAnimator());
    tests::Toucher({50, 0, 0});
    game.Step(3);  // and nothing breaks
}

TEST(KillDeadZone, DisarmsOneFailObjectPerCallInItsOwnOrder) {
    auto game = tests::ObstacleGame([] {
        auto& zone = engine::CreateObject("Zone").AddComponent<game::obstacles::KillDeadZone>();
        // Created in the opposite order to the zone's list, so the result shows that the list
        // decides and not the order of creation.
        for (const char* name : {"Second", "First"}) engine::CreateObject(name).SetTag("Fail");
        // Carries the same tag but is not in the list, which shows that the zone does not go by
        // tag alone.
        engine::CreateObject("Elsewhere").SetTag("Fail");
        zone._failObjects = {engine::Find("First"), engine::Find("Second")};
    });
    game.Step(1);
    auto* zone = game.Find("Zone")->GetComponent<game::obstacles::KillDeadZone>();
    struct Expect {
        const char* first;
        const char* second;
    };
    // The rows are the tags after successive calls: the first call clears First, the second clears
    // Second, and the third finds nothing left and must change nothing.
    for (const Expect e : {Expect{"Untagged", "Fail"}, Expect{"Untagged", "Untagged"}, Expect{"Untagged", "Untagged"}}) {
        zone->KillDeadthZone();
        EXPECT_EQ(game.Find("First")->Tag(), e.first);
        EXPECT_EQ(game.Find("Second")->Tag(), e.second);
        EXPECT_EQ(game.Find("Elsewhere")->Tag(), "Fail") << "not one of the zone's";
    }
}

TEST(HingeJointFix, StandsInItsFirstPoseWhileDisabledAndTakesBackItsOwnWhenEnabled) {
    auto game = tests::ObstacleGame([] {
        engine::SceneObject& part = engine::CreateObject("Part");
        // Set before the component is added, so this is the first pose it knows and the one it
        // returns to when disabled.
        part.SetLocalPosition({1, 2, 3});
        part.AddComponent<game::obstacles::HingeJointFix>();
    });
    game.Step(1);
    engine::SceneObject& part = *game.Find("Part");
    auto* fix = part.GetComponent<game::obstacles::HingeJointFix>();
    // Stands for the pose the part has reached in play. It must be given up on disabling and still
    // be remembered.
    part.SetLocalPosition({5, 5, 5});
    part.SetLocalEulerAngles({0, 0, 30});
    fix->SetEnabled(false);
    // Checked without a step, so disabling has to restore the first pose at once. The return to
    // (5, 5, 5) and 30 degrees is checked after a step.
    EXPECT_EQ(part.LocalPosition(), (engine::Vec3{1, 2, 3}));
    EXPECT_NEAR(part.LocalEulerAngles().z, 0, 1e-3);
    fix->SetEnabled(true);
    game.Step(1);
    EXPECT_EQ(part.LocalPosition(), (engine::Vec3{5, 5, 5}));
    EXPECT_NEAR(part.LocalEulerAngles().z, 30, 1e-3);
}

TEST(ObstacleActiveTimer, HoldsTheAnimationBackForItsTimeThenRunsItAtItsSpeed) {
    auto game = tests::ObstacleGame([] {
        engine::SceneObject& obstacle = engine::CreateObject("Obstacle");
        auto& timer = obstacle.AddComponent<game::obstacles::ObstacleActiveTimer>();
        timer._animator = &tests::AnimatorWith(obstacle, {});
        // Half a second is 30 steps. The animator is still off after 2 steps and has to be on
        // after 32, at the speed of 1.5.
        timer._timer = 0.5f;
        timer._speed = 1.5f;
    });
    game.Step(2);
    auto* animator = game.Find("Obstacle")->GetComponent<engine::Animator>();
    EXPECT_FALSE(animator->Enabled());
    game.Step(30);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_FLOAT_EQ(animator->Speed(), 1.5f);
}

// An obstacle whose three cubes come from the pool when it is made, with a full-cut reaction.
TEST(ObstacleCubeCounter, CountsPooledCubesAndReactsOnceWhenTheLastIsCut) {
    auto game = tests::ObstacleGame([] {
        game::content::CubePool(2);  // fewer than needed: the third is made on demand
        engine::SceneObject& obstacle = engine::CreateObject("Obstacle");
        auto& reaction = obstacle.AddComponent<game::obstacles::FullCutedObstacle>();
        tests::AnimatorWith(obstacle, {"Open"});
        reaction._animTrigger = "Open";
        engine::SceneObject& layout = engine::CreateObject("Layout", &obstacle);
        layout.SetActive(false);  // laid out when it wakes, as a baked block is
        auto& info = layout.AddComponent<game::level::CubesInfo>();
        for (int i = 0; i < 3; ++i) info.Add({&layout, {static_cast<float>(i), 0, 0}, engine::Quat::Identity(), {1, 1, 1}, false});
        layout.SetActive(true);
        // Added once the layout has been activated. The obstacle is its own target here, so the
        // last cut reaches the FullCutedObstacle on the same object.
        obstacle.AddComponent<game::obstacles::ObstacleCubeCounter>().allCubesCutObject = &obstacle;
    });
    game.Step(1);
    auto* counter = game.Find("Obstacle")->GetComponent<game::obstacles::ObstacleCubeCounter>();
    auto* reaction = game.Find("Obstacle")->GetComponent<game::obstacles::FullCutedObstacle>();
    int rewards = 0;
    reaction->RewardEvent().AddListener([&] { ++rewards; });
    EXPECT_EQ(counter->CubeCount(), 3);

    // Rewards expected after cuts one to four. Three cubes leave 2, 1 and then 0, so the third cut
    // pays, and the surplus fourth must not pay again.
    const std::vector<int> expected = {0, 0, 1, 1};
    for (std::size_t cut = 0; cut < expected.size(); ++cut) {
        counter->RemoveCube();
        EXPECT_EQ(rewards, expected[cut]) << "after cut " << cut + 1;
    }
    // The name comes from _animTrigger, which the reaction sets on the obstacle's animator.
    EXPECT_TRUE(game.Find("Obstacle")->GetComponent<engine::Animator>()->GetBool("Open"));
}

TEST(ObstacleMaterialSize, StretchesItsOwnTextureByOneOfItsSizes) {
    tests::LogCapture log;
    // Made outside the scene so that the test can look at the shared material afterwards.
    const engine::MaterialPtr wood = engine::MakeMaterial("Wood", engine::ShaderKind::Lit);
    auto game = tests::ObstacleGame([wood] {
        for (const char* name : {"Plank", "Bare"}) {
            engine::SceneObject& plank = engine::CreateObject(name);
            plank.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, wood);
            auto& size = plank.AddComponent<game::obstacles::ObstacleMaterialSize>();
            // Bare keeps an empty list, which must be reported in the log as having no sizes.
            if (std::string(name) == "Plank") size._sizes = {2, 3};
        }
    });
    game.Step(1);
    auto* renderer = game.Find("Plank")->GetComponent<engine::MeshRenderer>();
    const float chosen = game.Find("Plank")->GetComponent<game::obstacles::ObstacleMaterialSize>()->ChosenSize();
    // Either entry is a valid choice, so the test asks which one was taken and compares the
    // texture with that.
    EXPECT_TRUE(chosen == 2 || chosen == 3);
    // Only the x scale follows the chosen size; y stays at 1.
    EXPECT_EQ(renderer->GetMaterial().GetTextureScale(), (engine::Vec2{chosen, 1}));
    EXPECT_EQ(wood->GetTextureScale(), (engine::Vec2{1, 1})) << "the planks' shared material is untouched";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no sizes"));
}

}  // namespace
