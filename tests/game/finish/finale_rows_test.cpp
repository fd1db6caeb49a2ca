// The finales that end by falling, striking, punching or turning (abyss, govers and circle, glove,
// drum) and the two animated rows, each played to its end with the real hero and blade; their rules as
// tables; and the finish choice, which shows every finale over levels 1 to 60.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/content/FinishBlocks.h"
#include "game/content/Finales.h"
#include "game/finish/AbyssFinish.h"
#include "game/finish/BoxingGlove.h"
#include "game/finish/CircleController.h"
#include "game/finish/CircleFinish.h"
#include "game/finish/GoverBall.h"
#include "game/finish/GrowingFinish.h"
#include "game/finish/ScalingFinish.h"
#include "game/level/FinishChoice.h"
#include "game/testing/FinishTrial.h"
#include "tests/game/finish/FinaleScene.h"

namespace {

using game::content::RewardRange;

// Two rewards fail as surely as none, because PlayFinale keeps the game running for 90 more frames
// after the first one. The ASSERT leaves only this helper when the count is wrong, which keeps
// front() off an empty list, but the calling test carries on.
void ExpectOneRewardIn(const tests::FinaleRun& run, RewardRange range, const std::string& what) {
    ASSERT_EQ(run.rewards.size(), 1u) << what << " after " << run.frames << " frames";
    EXPECT_FALSE(run.failed) << what;
    EXPECT_GE(run.rewards.front(), range.min) << what;
    EXPECT_LE(run.rewards.front(), range.max) << what;
}

// Each finale gets a fresh game, so no reward, blade or listener carries over. The limit of 3600
// counts passes of PlayFinale's loop, and holding the press to grow a blade is one pass however
// many frames it lasts. A finale that hangs therefore shows up as zero rewards and not as an
// endless test.
TEST(Finales, EachTakesTheHeroAndEndsTheLevelOnceWithARewardInItsRange) {
    struct Case {
        const engine::Template& piece;
        RewardRange range;
        float blade;
    };
    // The last number is how many frames the press is held for each blade, so the drum is met with
    // a longer hold (24) than the glove (10).
    for (const Case c : {Case{game::content::GoversFinale(), game::content::GoversRewards, 20},
                         Case{game::content::GloveFinale(), game::content::GloveRewards, 10},
                         Case{game::content::DrumFinale(), game::content::DrumRewards, 24}}) {
        auto game = tests::FinaleGame(c.piece);
        ExpectOneRewardIn(tests::PlayFinale(game, c.blade, 60 * 60), c.range, c.piece.name);
    }
}

// Beyond the usual single reward in range, this run must show that a ring really registered the
// passing blade.
TEST(AbyssFinish, TheBladeFallsThroughRingsAndTheSumIsPaidAtTheBottom) {
    // The road ends at the chasm's edge, as the map lays it.
    auto game = tests::FinaleGame(game::content::AbyssFinale(), [] {
        // The old ground goes at once, before a shorter one of the same name takes its place.
        // FinaleX + 1 puts its edge at 7, one unit past the finale's origin. This runs after the
        // piece has been instantiated.
        engine::DestroyImmediate(*engine::Find("Ground"));
        game::content::GroundBlock("Ground", "Ground", -40, tests::FinaleX + 1, 0, 30);
    });
    const auto run = tests::PlayFinale(game, 14, 60 * 60);
    ExpectOneRewardIn(run, game::content::AbyssRewards, "abyss");
    int passed = 0;
    // A reward inside the range does not tell where it came from, so the rings themselves are
    // asked.
    for (auto* ring : game.World().FindObjectsOfType<game::finish::CircleController>()) passed += ring->Passed();
    EXPECT_GE(passed, 1);
}

// Two rows at two forces make four separate throws, all with a blade of length 30. An empty reward
// means that the throw ended on no block, and the ASSERT stops the test before the optional is
// read.
TEST(AnimatedRows, AThrowFromTheFinishZoneEndsOnABlockWhereverTheBlocksHaveMoved) {
    struct Case {
        const engine::Template& piece;
        RewardRange range;
    };
    for (const Case c : {Case{game::content::ScalingFinale(), game::content::ScalingRewards},
                         Case{game::content::GrowingFinale(), game::content::GrowingRewards}}) {
        for (const float force : {30.0f, 100.0f}) {
            const auto outcome = game::testing::ThrowAt(c.piece, {.bladeLength = 30, .force = force});
            ASSERT_TRUE(outcome.reward.has_value()) << c.piece.name << " at force " << force;
            EXPECT_GE(*outcome.reward, c.range.min) << c.piece.name;
            EXPECT_LE(*outcome.reward, c.range.max) << c.piece.name;
        }
    }
}

// The awards are 10, 20 and 50 and the second ring is entered twice. The sum must be 80; counting
// the repeat would make it 100.
TEST(AbyssFinish, RingsAddUpAndEachCountsOnce) {
    auto game = tests::FlowGame([] {
        engine::CreateObject("Abyss").AddComponent<game::finish::AbyssFinish>();
        for (const int award : {10, 20, 50}) {
            auto& ring = engine::CreateObject("Ring" + std::to_string(award));
            ring.AddComponent<game::finish::CircleController>()._award = award;
        }
    });
    game.Step(2);
    auto* abyss = game.Find<game::finish::AbyssFinish>();
    std::vector<int> wins;
    game.Find<game::level::GameManager>()->finished.AddListener([&wins](int reward) { wins.push_back(reward); });
    auto& hero = *game.Find("Hero")->GetComponent<engine::Collider>();
    for (const char* name : {"Ring10", "Ring20", "Ring50", "Ring20"}) {
        auto* ring = game.Find(name)->GetComponent<game::finish::CircleController>();
        // These rings are built bare, so the link to the abyss is set by hand before the entry
        // that adds to its sum. Calling OnTriggerEnter directly leaves out any need to move the
        // hero through them.
        ring->_abyssFinish = abyss;
        ring->OnTriggerEnter(hero);
    }
    // The bottom may be reported more than once, yet the level may be paid once. The second of
    // frames that follows gives a late duplicate time to appear in wins.
    abyss->Finished();
    abyss->Finished();
    game.Step(60);
    EXPECT_EQ(wins, std::vector<int>{80});
}

// The glove runs by itself for 2000 physics steps of 0.02 s, which is 40 s, and its two counters
// are compared after each step to find when a feint or a punch happened.
TEST(BoxingGlove, NeverFeintsJustBeforeAPunchNorTwiceBetweenTwo) {
    auto game = tests::FlowGame([] { engine::CreateObject("Glove").AddComponent<game::finish::BoxingGlove>(); });
    game.Step(1);
    auto* glove = game.Find<game::finish::BoxingGlove>();
    // The counts are read after the first frame and used as the starting point, so only changes
    // from here on are judged.
    int punches = glove->Punches();
    int feints = glove->Feints();
    int seenFeints = feints;
    double lastFeint = -1;
    for (int step = 0; step < 50 * 40; ++step) {
        game.StepPhysics(1);
        const double now = game.World().Clock().fixedTime;
        // Feints are looked at before punches on purpose. A feint in the same step as a punch then
        // gives a gap of 0 and fails, where the other order would credit it to the next punch.
        if (glove->Feints() > seenFeints) {
            seenFeints = glove->Feints();
            lastFeint = now;
        }
        if (glove->Punches() > punches) {
            // The feint, if any, came at least 0.5 s before this punch, and only one.
            if (lastFeint >= 0) {
                // Events are seen only at whole steps, so the gap may read one step of 0.02 s
                // short. The 0.021 allows for that and a little rounding: with a limit of 0.5 s, a
                // gap of 0.48 s passes and 0.46 s fails.
                EXPECT_GE(now - lastFeint, game::finish::BoxingGlove::NoFeintBefore - 0.021);
            }
            EXPECT_LE(glove->Feints() - feints, 1);
            feints = glove->Feints();
            punches = glove->Punches();
            // A negative time means no feint since the last punch, which lets the next punch skip
            // the gap check.
            lastFeint = -1;
        }
    }
    EXPECT_GE(punches, 20);  // one every 1 to 2 s over 40 s
}

// Ends are running totals of the sizes, so the first end equals the first size and the third
// equals the whole row of 30.
TEST(ScalingFinish, LengthsAlwaysSpanTheRowAndEachBlockStartsWhereTheLastEnds) {
    auto game = tests::FlowGame([] {
        auto& row = engine::CreateObject("Row").AddComponent<game::finish::ScalingFinish>();
        row._maxFinishLength = 30;
        for (int i = 0; i < 3; ++i) row._blocks.emplace_back(&row.Object().CreateChild("Block" + std::to_string(i)));
    });
    game.Step(1);
    auto* row = game.Find<game::finish::ScalingFinish>();
    // The sizes are drawn anew by each CountSizes call, so the rule is checked over twenty draws
    // and not on one lucky result.
    for (int draw = 0; draw < 20; ++draw) {
        row->CountSizes();
        const auto& sizes = row->Sizes();
        EXPECT_NEAR(std::accumulate(sizes.begin(), sizes.end(), 0.0f), 30, 1e-3f);
        EXPECT_NEAR(row->Ends()[0], sizes[0], 1e-4f);
        EXPECT_NEAR(row->Ends()[2], 30, 1e-3f);
    }
    // Blocks of no length: the row is shared equally.
    row->_minBlockLength = row->_maxBlockLength = 0;
    // Lengths that add up to 0 cannot be stretched to fill 30, so this case needs its own rule: 30
    // shared by three blocks is 10 each.
    row->CountSizes();
    for (const float size : row->Sizes()) EXPECT_FLOAT_EQ(size, 10);
    // Eased there over the steps: block 1 sits where block 0 ends.
    row->_minBlockLength = row->_maxBlockLength = 0;
    // With both bounds still 0, a new draw during these 4 s would give 10 again, so the target
    // stands still. Easing only approaches its target, hence the loose tolerance of 0.05.
    game.StepPhysics(200);
    EXPECT_NEAR(game.Find("Block1")->LocalPosition().x, game.Find("Block0")->LocalScale().x, 0.05f);
}

// The drawn heights are targets, and the blocks' scales follow them over the physics steps. The
// test checks the two separately.
TEST(GrowingFinish, HeightsStayInTheirRangeAndEaseThere) {
    auto game = tests::FlowGame([] {
        auto& row = engine::CreateObject("Row").AddComponent<game::finish::GrowingFinish>();
        row._minBlockLong = 2;
        row._maxBlockLong = 5;
        for (int i = 0; i < 4; ++i) row._blocks.emplace_back(&row.Object().CreateChild("Block" + std::to_string(i)));
    });
    game.Step(1);
    auto* row = game.Find<game::finish::GrowingFinish>();
    for (int draw = 0; draw < 10; ++draw) {
        row->CountSizes();
        for (const float h : row->Sizes()) {
            EXPECT_GE(h, 2);
            EXPECT_LE(h, 5);
        }
    }
    // After 20 steps (0.4 s) a block may still be on its way, so its scale need not have reached
    // 2. It must have left 1 and must not overshoot 5.
    game.StepPhysics(20);
    for (int i = 0; i < 4; ++i) {
        const float y = game.Find("Block" + std::to_string(i))->LocalScale().y;
        EXPECT_GT(y, 1.0f) << "block " << i << " grows from 1 towards 2 to 5";
        EXPECT_LE(y, 5.0f);
    }
}

// The cases fit half of the turning speed times the reach, without its sign, held between 28 and
// 75. So 7 × 10 / 2 = 35 either way round, a still blade gives 28, and 7 × 40 / 2 = 140 is cut to
// 75.
TEST(GoverBall, StrikesHarderTheFasterAndFartherOutTheBladeTurns) {
    game::finish::GoverBall ball;
    struct Case {
        float angularSpeed, reach, speed;
    };
    for (const Case c : {Case{0, 10, 28}, Case{7, 10, 35}, Case{-7, 10, 35}, Case{7, 20, 70}, Case{7, 40, 75}}) {
        EXPECT_FLOAT_EQ(ball.LaunchSpeed(c.angularSpeed, c.reach), c.speed) << c.angularSpeed << " rad/s at " << c.reach;
    }
}

// The ball is known by its tag: this one has a collider but no GoverBall component. Two entries in
// a row must pay 70 once, with 2 s of frames for a second payment to show.
TEST(CircleFinish, ABallEnteringTwicePaysOnce) {
    auto game = tests::FlowGame([] {
        auto& ring = engine::CreateObject("Ring");
        ring.AddComponent<game::finish::CircleFinish>()._award = 70;
        auto& ball = engine::CreateObject("Ball");
        ball.SetTag(game::finish::GoverBall::Tag);
        ball.AddComponent<engine::BoxCollider>();
    });
    game.Step(2);
    std::vector<int> wins;
    game.Find<game::level::GameManager>()->finished.AddListener([&wins](int reward) { wins.push_back(reward); });
    auto* ring = game.Find<game::finish::CircleFinish>();
    auto& ball = *game.Find("Ball")->GetComponent<engine::Collider>();
    ring->OnTriggerEnter(ball);
    ring->OnTriggerEnter(ball);
    game.Step(120);
    EXPECT_EQ(wins, std::vector<int>{70});
}

// Names are gathered in a set, so repeats over the sixty levels do no harm and the order of the
// finales is free to change. A finale missing from the set is one that no player would meet in
// those levels.
TEST(FinishChoice, EveryFinaleComesUpOverTheFirstSixtyLevels) {
    const game::content::FinishSet finishes = game::content::GameFinishes();
    std::set<std::string> seen;
    for (int level = 1; level <= 60; ++level) {
        const auto choice = game::level::ChooseFinish(level, 12, 0, static_cast<int>(finishes.base.size()),
                                                      static_cast<int>(finishes.combined.size()));
        using Kind = game::level::FinishKind;
        // The index means nothing without the kind, since each kind counts within its own list.
        // Kinds not named here add nothing to the set.
        switch (choice.kind) {
            case Kind::Base: seen.insert(finishes.base[static_cast<std::size_t>(choice.index)].name); break;
            case Kind::Advanced: seen.insert(finishes.advanced[static_cast<std::size_t>(choice.index)].name); break;
            case Kind::Combined: seen.insert(finishes.combined[static_cast<std::size_t>(choice.index)].name); break;
            default: break;
        }
    }
    for (const engine::Template* piece :
         {&game::content::RocketFinale(), &game::content::CatapultFinale(), &game::content::WheelFinale(),
          &game::content::HammerFinale(), &game::content::FerrisWheelFinale(), &game::content::AbyssFinale(),
          &game::content::GoversFinale(), &game::content::GloveFinale(), &game::content::DrumFinale(),
          &game::content::ScalingFinale(), &game::content::GrowingFinale()}) {
        EXPECT_TRUE(seen.count(piece->name)) << piece->name << " never comes up in levels 1 to 60";
    }
}

}  // namespace
