/*
 * Checks that pickups count once and at the right moment, and what they set off. The level's
 * diamonds are totalled in the preferences, so a test that compares the total sets it to zero
 * first. A diamond in place counts when picked up, while a loose one is first knocked free and
 * counts on landing. The same pickup can also cut an obstacle or burst a big crystal into little
 * ones. A key passes through the screens manager to a panel and stores its level number, and a
 * full cut sets dice rolling.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "game/obstacles/CutableDiamond.h"
#include "game/hero/Stick.h"
#include "game/obstacles/BigCrystal.h"
#include "game/obstacles/ChestRoomKey.h"
#include "game/obstacles/Diamond.h"
#include "game/obstacles/DiamondParticleController.h"
#include "game/obstacles/Dice.h"
#include "game/obstacles/FullCutedObstacle.h"
#include "game/obstacles/ObstacleCubeCounter.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/rewards/KeysPanel.h"
#include "tests/game/obstacles/ObstacleScene.h"

namespace {

using game::obstacles::Diamond;
using game::testing::RecordingMissions;

// The total is kept in the preferences rather than in the scene; a missing entry reads as 0.
int LevelDiamonds() { return engine::Preferences::GetInt(Diamond::DiamondProperty, 0); }

// A diamond with a trigger, facing back along the road as the level templates place them.
engine::SceneObject& DiamondAt(const char* name, engine::Vec3 position, bool canFall) {
    engine::SceneObject& object = tests::BoxAt(name, position, {1, 1, 1}, true);
    object.SetTag("Diamond");
    object.SetLocalEulerAngles({0, -90, 0});
    auto& diamond = object.AddComponent<Diamond>();
    // Decides what PickUp does: false collects the diamond at once, true only knocks it loose.
    diamond._canFall = canFall;
    return object;
}

void ParticlePool() {
    engine::SceneObject& pool = engine::CreateObject(Diamond::ParticleName);
    pool.AddComponent<game::obstacles::DiamondParticleController>();
    // Just one sparkle is supplied. The pool test finds ParticlesOnStart of them after a step, so
    // the controller makes up the rest.
    engine::CreateObject("Sparkle", &pool).AddComponent<engine::ParticleSystem>().playOnAwake = false;
}

// Two "Ground" strips that overlap where the loose diamond comes down.
void OverlappingGround() {
    // Centres at 10 and 14 with a length of 30 give spans of -5 to 25 and -1 to 29, so both strips
    // lie under x from -1 to 25.
    for (const float x : {10.0f, 14.0f}) {
        engine::SceneObject& strip = tests::BoxAt("Strip", {x, -1, 0}, {30, 2, 30});
        strip.SetTag("Ground");
        // The trigger skin is 2.4 high around the same centre as the solid strip of 2, so it
        // reaches 0.2 above the surface.
        auto& skin = strip.AddComponent<engine::BoxCollider>(engine::Vec3{30, 2.4f, 30});
        skin.SetTrigger(true);
    }
}

TEST(Diamond, ATouchCollectsOnceAndTellsItsListenersOnce) {
    // Resets the stored total, which would otherwise include whatever an earlier test collected.
    engine::Preferences::SetInt(Diamond::DiamondProperty, 0);
    auto game = tests::ObstacleGame([] {
        ParticlePool();
        DiamondAt("Gem", {0, 3, 0}, false);
    });
    game.Step(1);
    auto* diamond = game.Find("Gem")->GetComponent<Diamond>();
    int released = 0;
    diamond->ReleasedCrystal().AddListener([&] { ++released; });
    // Two calls with no step in between, so the diamond itself has to remember that it was already
    // taken.
    diamond->PickUp();
    diamond->PickUp();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(LevelDiamonds(), 1);
    EXPECT_TRUE(diamond->Collected());
}

TEST(Diamond, AKnockedLooseDiamondCountsOnlyWhenItLandsAndOnlyOnceOverOverlappingGround) {
    engine::Preferences::SetInt(Diamond::DiamondProperty, 0);
    auto game = tests::ObstacleGame([] {
        ParticlePool();
        OverlappingGround();
        // Starts at x 0 and hops forward, so it comes down where two strips and their skins can
        // report the same landing.
        DiamondAt("Loose", {0, 4, 0}, true);
        DiamondAt("Lying", {20, 1.5f, 0}, false);  // in the ground's skin from the start
    });
    game.Step(1);
    auto* loose = game.Find("Loose")->GetComponent<Diamond>();
    loose->PickUp();
    EXPECT_EQ(LevelDiamonds(), 0) << "a touch only knocks it loose";
    EXPECT_TRUE(loose->Loose());
    ASSERT_TRUE(game.RunUntil([&] { return loose->Collected(); }, 240)) << "it lands on the road";
    EXPECT_GT(loose->Object().Position().x, 3.0f) << "it hops on along the road";
    // Two more seconds on the ground, in which a contact with the other strip could wrongly add a
    // second diamond.
    game.Step(120);
    EXPECT_EQ(LevelDiamonds(), 1);
    EXPECT_FALSE(game.Find("Lying")->GetComponent<Diamond>()->Collected()) << "the road never collects a diamond in place";
}

TEST(DiamondParticleController, SixCollectionsPlayTheFivePooledSparklesInTurn) {
    auto game = tests::ObstacleGame(ParticlePool);
    game.Step(1);
    auto* pool = game.Find(Diamond::ParticleName)->GetComponent<game::obstacles::DiamondParticleController>();
    // Stops the test here if the pool has another size, because the indexes below assume five
    // sparkles.
    ASSERT_EQ(pool->Count(), game::obstacles::DiamondParticleController::ParticlesOnStart);
    // The sixth play, at i = 5, returns to sparkle 0.
    const std::vector<int> expected = {0, 1, 2, 3, 4, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The remainder gives the slot whether NextIndex starts again at zero or keeps counting
        // up.
        EXPECT_EQ(pool->NextIndex() % pool->Count(), expected[i]);
        // A new place for each play, so the reused sparkle must really have moved from x 0 to x 5.
        const engine::Vec3 where{static_cast<float>(i), 2, 0};
        pool->PlayParticle(where);
        EXPECT_EQ(pool->At(expected[i])->Object().Position(), where);
        EXPECT_TRUE(pool->At(expected[i])->IsPlaying());
    }
}

TEST(CutableDiamond, KnockingTheCrystalLooseCountsAsOneCutOfItsObstacle) {
    auto game = tests::ObstacleGame([] {
        engine::SceneObject& obstacle = engine::CreateObject("Obstacle");
        obstacle.AddComponent<game::obstacles::FullCutedObstacle>();
        obstacle.AddComponent<game::obstacles::ObstacleCubeCounter>().allCubesCutObject = &obstacle;
        engine::SceneObject& crystal = DiamondAt("Crystal", {0, 3, 0}, true);
        // Parented before CutableDiamond is added, so the counter above it is already there to be
        // found.
        crystal.SetParent(&obstacle);
        crystal.AddComponent<game::obstacles::CutableDiamond>();
    });
    game.Step(1);
    auto* counter = game.Find("Obstacle")->GetComponent<game::obstacles::ObstacleCubeCounter>();
    EXPECT_EQ(counter->CubeCount(), 1);
    // This diamond can fall, so the call only knocks it loose. That is enough for the cut: the
    // count goes from 1 to 0 without waiting for a landing.
    game.Find("Crystal")->GetComponent<Diamond>()->PickUp();
    EXPECT_EQ(counter->CubeCount(), 0);
    EXPECT_TRUE(counter->FullyCutDone());
}

// Overrides the panel's reaction to a new key with a plain count, so the tests can see how often a
// key arrived.
class CountingKeysPanel final : public packages::screens::rewards::KeysPanel {
public:
    void SetNewKey() override { ++keys; }
    int keys = 0;
};

// The key of a level, with the screens manager and a keys panel it hands the key to.
struct KeyLevel {
    static void Build() {
        // Without its screens: it only passes the key on, and never starts showing any.
        engine::CreateObject(packages::screens::LunaVexScreensManager::ObjectName)
            .AddComponent<packages::screens::LunaVexScreensManager>()
            .SetEnabled(false);
        engine::CreateObject("KeysPanel").AddComponent<CountingKeysPanel>();
        engine::SceneObject& key = tests::BoxAt("Key", {0, 2, 0}, {1, 2, 1}, true);
        auto& pickUp = key.AddComponent<game::obstacles::ChestRoomKey>();
        pickUp._keyObject = &engine::CreateObject("KeyModel", &key);
        engine::SceneObject& background = engine::CreateObject("Glow", &key);
        background.SetActive(false);
        pickUp._bacgroundAniamtion = &background;
    }
};

TEST(ChestRoomKey, IsPickedUpOncePerLevelNumberAndSpentEvenIfTheLevelIsLost) {
    auto game = tests::ObstacleGame(KeyLevel::Build);
    // Set before the first step, so the key finds the level number in place when it starts.
    engine::Preferences::SetInt("Level", 4);
    game.Step(1);
    ASSERT_NE(game.Find("Key"), nullptr);
    tests::Toucher({0, 2, 0});
    game.Step(3);
    auto* key = game.Find("Key")->GetComponent<game::obstacles::ChestRoomKey>();
    EXPECT_TRUE(key->PickedUp());
    EXPECT_EQ(game.Missions().Reported(RecordingMissions::MissionType::PickUpKeys), 1);
    EXPECT_EQ(game.Find<CountingKeysPanel>()->keys, 1) << "the screens manager hands it to the keys panel";
    // Stored at the moment of the pickup, before the level has a result. That is why losing the
    // level does not bring the key back.
    EXPECT_EQ(engine::Preferences::GetInt(game::obstacles::ChestRoomKey::KeyPicedUpLevel, 0), 4);
    EXPECT_EQ(game.Find("KeyModel"), nullptr);
    EXPECT_NE(game.Find("Glow"), nullptr) << "the glow shows for a while";
    // A little over two seconds, after which the glow has to be gone.
    game.Step(130);
    EXPECT_EQ(game.Find("Glow"), nullptr);
    // The key object outlives its model and its glow, so a repeated call is possible and must
    // change neither the mission nor the panel.
    key->PickUp();
    EXPECT_EQ(game.Missions().Reported(RecordingMissions::MissionType::PickUpKeys), 1) << "once";
    EXPECT_EQ(game.Find<CountingKeysPanel>()->keys, 1);
}

TEST(ChestRoomKey, ALevelNumberThatGaveItsKeyOffersNoneUntilTheNumberMovesOn) {
    struct Replay {
        int level;
        int pickedUpAt;
        bool offered;
    };
    // A key is offered only when the level is above the stored number: 4 against 4 and 4 against 7
    // give none, 5 against 4 and 1 against 0 do.
    for (const Replay r : {Replay{4, 4, false}, Replay{4, 7, false}, Replay{5, 4, true}, Replay{1, 0, true}}) {
        // A new scene for each row, because the key settles whether it is offered while the scene
        // starts.
        auto game = tests::ObstacleGame(KeyLevel::Build);
        engine::Preferences::SetInt("Level", r.level);
        engine::Preferences::SetInt(game::obstacles::ChestRoomKey::KeyPicedUpLevel, r.pickedUpAt);
        game.Step(2);
        EXPECT_EQ(game.Find("Key") != nullptr, r.offered) << "level " << r.level << ", key taken at " << r.pickedUpAt;
    }
}

TEST(BigCrystal, BurstsOnceIntoThirtyOneLittleDiamondsThatAllCountWhereTheyLand) {
    engine::Preferences::SetInt(Diamond::DiamondProperty, 0);
    auto game = tests::ObstacleGame([] {
        ParticlePool();
        // Centred at x 40 and 200 long, the road runs from -60 to 140, which leaves room for the
        // scattered diamonds to land.
        engine::SceneObject& road = tests::BoxAt("Road", {40, -1, 0}, {200, 2, 60});
        road.SetTag("Ground");
        road.AddComponent<engine::BoxCollider>(engine::Vec3{200, 2.4f, 60}).SetTrigger(true);
        engine::SceneObject& big = DiamondAt("BigCrystal", {0, 12, 0}, false);
        auto& crystal = big.AddComponent<game::obstacles::BigCrystal>();
        // A name with a function that builds the object. The burst names its copies
        // "LittleDiamond(Clone)", which is what the count below looks for.
        crystal.littleCrystal = {"LittleDiamond", [](engine::SceneObject& root) {
                                     root.AddComponent<engine::BoxCollider>(engine::Vec3{0.5f, 0.5f, 0.5f}).SetTrigger(true);
                                     root.SetTag("Diamond");
                                     root.AddComponent<Diamond>();
                                 }};
    });
    game.Step(1);
    game.Find("BigCrystal")->GetComponent<Diamond>()->PickUp();
    EXPECT_EQ(LevelDiamonds(), 1) << "the big one at once";
    const auto littleOnes = [&] {
        int n = 0;
        // The search also takes in objects that are switched off. The final check still expects 31
        // after all have been collected.
        for (auto* d : game.World().FindObjectsOfType<Diamond>(true)) n += d->Object().Name() == "LittleDiamond(Clone)" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(littleOnes(), 31);
    // One for the big crystal and 31 for the little ones make 32, so a single diamond that misses
    // the road fails the test.
    ASSERT_TRUE(game.RunUntil([&] { return LevelDiamonds() == 32; }, 600)) << "have " << LevelDiamonds();
    game::obstacles::BigCrystal* crystal = game.World().FindObjectOfType<game::obstacles::BigCrystal>(true);
    // A direct second call, which must not create another 31.
    crystal->CreateLittleDiamonds();
    EXPECT_EQ(littleOnes(), 31) << "a burst happens once";
}

TEST(Dice, RollsOverOnceByQuarterTurnsWhenItsObstacleIsFullyCut) {
    auto game = tests::ObstacleGame([] {
        engine::SceneObject& obstacle = engine::CreateObject("Obstacle");
        obstacle.AddComponent<game::obstacles::FullCutedObstacle>();
        engine::SceneObject& dice = tests::BoxAt("Dice", {0, 3, 0}, {1, 1, 1}, false, &obstacle);
        // Kinematic while the roll turns it; becoming dynamic is the sign that the dice has been
        // let go.
        dice.AddComponent<engine::RigidBody>().SetKinematic(true);
        dice.AddComponent<game::obstacles::Dice>();
    });
    game.Step(1);
    auto* reaction = game.Find("Obstacle")->GetComponent<game::obstacles::FullCutedObstacle>();
    auto* dice = game.Find("Dice")->GetComponent<game::obstacles::Dice>();
    reaction->FullyCut();
    EXPECT_TRUE(dice->Rolled());
    // The number of quarter turns varies from 1 to 3, so the waiting time below is worked out from
    // it.
    const int k = dice->QuarterTurns();
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 3);
    // A quarter turn takes 18 physics steps. With k = 2 that makes 36: after 35 the dice is still
    // turning, and after two more it has dropped.
    game.StepPhysics(18 * k - 1);
    EXPECT_FALSE(dice->Dropped()) << "still turning";
    EXPECT_TRUE(dice->GetComponent<engine::RigidBody>()->IsKinematic());
    game.StepPhysics(2);
    EXPECT_TRUE(dice->Dropped());
    EXPECT_TRUE(dice->GetComponent<engine::RigidBody>()->IsDynamic());
    const int turns = dice->QuarterTurns();
    // A second full cut must not choose a new number of turns.
    reaction->FullyCut();
    EXPECT_EQ(dice->QuarterTurns(), turns) << "acts once";
}

}  // namespace
