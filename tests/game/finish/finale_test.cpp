// The finale finishes, each in a small scene with the real hero and blade: each takes the hero, ends
// the level once with a reward in its authored range and never hangs.
#include <gtest/gtest.h>

#include "game/content/Finales.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/finish/FerrisWheelBox.h"
#include "game/finish/RocketFinish.h"
#include "game/finish/RocketFinishDistaceTrigger.h"
#include "game/finish/SimpleFinish.h"
#include "game/finish/SledgehammerFinish.h"
#include "game/finish/SledgehammerFinishBox.h"
#include "game/finish/ThrowingFinishAim.h"
#include "game/finish/ThrowingFinish.h"
#include "game/finish/ThrowingForceFinish.h"
#include "game/finish/WheelFinishMono.h"
#include "game/finish/WheelFinishPlatform.h"
#include "tests/game/finish/FinaleScene.h"

namespace {

using game::content::RewardRange;

// The count is asserted first because the range checks read the first reward, which does not exist
// after a finale that hung or failed. Later lines of the calling test still run, so callers must
// cope with an empty list themselves.
void ExpectOneRewardIn(const tests::FinaleRun& run, RewardRange range, const char* what) {
    ASSERT_EQ(run.rewards.size(), 1u) << what << " after " << run.frames << " frames";
    EXPECT_FALSE(run.failed) << what;
    EXPECT_GE(run.rewards.front(), range.min) << what;
    EXPECT_LE(run.rewards.front(), range.max) << what;
}

// The arrow's angle is read as 0 to 360, so a tilt of −30° arrives as 330. Power drops evenly over
// 60° to either side: 15° gives 1 − 15/60 = 0.75, and 330 gives (330 − 300)/60 = 0.5.
TEST(AimPanel, PowerFallsFromStraightUpToSixtyDegrees) {
    struct Case {
        float z;
        float kf;
    };
    for (const Case c : {Case{0, 1}, Case{30, 0.5f}, Case{330, 0.5f}, Case{60, 0}, Case{300, 0}, Case{90, 0}, Case{200, 0},
                         Case{270, 0.5f}, Case{240, 1}, Case{15, 0.75f}}) {
        EXPECT_NEAR(game::finish::ThrowingFinishAim::PowerKfAt(c.z), c.kf, 1e-5f) << c.z << " degrees";
    }
}

// Rewards at arrow angles of −50°, −25° and 0°: a better aim never pays less, and straight up pays most.
std::vector<int> RewardsByAim(const engine::Template& piece, RewardRange range, float blade) {
    // The results keep the order of the angles, worst aim first, and callers index them as 0, 1
    // and 2. The powers asked for are about 0.17, 0.58 and 1, give or take the 3° within which
    // PlayFinale taps.
    std::vector<int> rewards;
    for (const float angle : {-50.0f, -25.0f, 0.0f}) {
        // A new game for each angle is needed, since a finale ends its level and cannot be played
        // again in the same scene.
        auto game = tests::FinaleGame(piece);
        const auto run = tests::PlayFinale(game, blade, 60 * 30, &angle);
        ExpectOneRewardIn(run, range, piece.name.c_str());
        // This line is reached even when the check above has failed. The −1 avoids reading an
        // empty list and keeps three entries, so the callers' indexes stay valid.
        rewards.push_back(run.rewards.empty() ? -1 : run.rewards.front());
    }
    return rewards;
}

// The first run leaves the tap to FinalePlayer, and the three after it fix the angle. The two
// weaker flights may reach the same best mark and so are allowed to tie, while straight up must
// beat both and reach the top reward.
TEST(RocketFinish, TakesTheHeroAndPaysTheBestMarkOfItsFlight) {
    auto game = tests::FinaleGame(game::content::RocketFinale());
    ExpectOneRewardIn(tests::PlayFinale(game, 14, 60 * 30), game::content::RocketRewards, "rocket");
    const std::vector<int> rewards = RewardsByAim(game::content::RocketFinale(), game::content::RocketRewards, 14);
    EXPECT_LE(rewards[0], rewards[1]);
    EXPECT_LT(rewards[1], rewards[2]);
    EXPECT_EQ(rewards[2], game::content::RocketRewards.max);
}

// Only marks with no particles set are tried; the others are skipped. Such a mark must change its
// material when the hero enters but leave the flight's reward alone.
TEST(RocketFinish, AMarkWithoutParticlesOnlyLightsUp) {
    auto game = tests::FinaleGame(game::content::RocketFinale());
    game.Step(2);
    auto* rocket = game.Find<game::finish::RocketFinish>();
    const int start = rocket->Reward();
    for (auto* mark : game.World().FindObjectsOfType<game::finish::RocketFinishDistaceTrigger>()) {
        if (mark->_parts1) continue;
        // The figure is made to stand out: if this mark counted towards the best one, Reward()
        // would move away from its starting value.
        mark->_reward = 10000;
        auto& hero = *game.Find("Hero");
        mark->OnTriggerEnter(*hero.GetComponent<engine::Collider>());
        EXPECT_EQ(rocket->Reward(), start);
        EXPECT_EQ(mark->Object().GetComponent<engine::MeshRenderer>()->SharedMaterial(), mark->_finishMat);
    }
}

// Unlike the rocket, no ties are allowed here: each better aim must land the hero on a block that
// pays more, and a straight arrow must reach the richest one.
TEST(ThrowingFinish, ThrowsFartherTheBetterTheAim) {
    const std::vector<int> rewards = RewardsByAim(game::content::CatapultFinale(), game::content::CatapultRewards, 14);
    EXPECT_LT(rewards[0], rewards[1]);
    EXPECT_LT(rewards[1], rewards[2]);
    EXPECT_EQ(rewards[2], game::content::CatapultRewards.max);
}

// The fallback ends a level in which the throw came to rest on no block. The first half lets its
// timer run out, and the second checks that it keeps quiet once a block has taken the landing.
TEST(ThrowingForceFinish, ForcesTheNearestBlockUnlessOneHasLanded) {
    auto game = tests::FinaleGame(game::content::CatapultFinale());
    game.Step(2);
    auto* force = game.Find<game::finish::ThrowingForceFinish>();
    std::vector<int> wins;
    game.Find<game::level::GameManager>()->finished.AddListener([&wins](int reward) { wins.push_back(reward); });
    // The hero stands before the row: the first block is the nearest.
    force->StartTimer();
    // The wait is the timer's own length plus 5 s for the forced block to play its ending and pay,
    // at 60 frames a second.
    game.Step(static_cast<int>(60 * (game::finish::ThrowingForceFinish::WaitSeconds + 5)));
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins.front(), game::content::CatapultRewards.min);

    // After a landing on another block the fallback forces nothing more, even when started again.
    auto game2 = tests::FinaleGame(game::content::CatapultFinale());
    game2.Step(2);
    std::vector<int> wins2;
    game2.Find<game::level::GameManager>()->finished.AddListener([&wins2](int reward) { wins2.push_back(reward); });
    auto blocks = game2.Find<game::finish::ThrowingForceFinish>()->_simpleFinishes;
    // Block 5 stands for the landing. It is not the nearest to the hero, so a wrongly forced block
    // would be a different one and would show.
    blocks[5]->ForceFinish();
    // Calling the search directly skips the timer. It is tried twice, once when block 5 has only
    // just begun its ending and again 6 s later, after the payment, so both states must hold it
    // back.
    game2.Find<game::finish::ThrowingForceFinish>()->FindClosestFinish();
    game2.Step(60 * 6);
    game2.Find<game::finish::ThrowingForceFinish>()->FindClosestFinish();
    game2.Step(60 * 6);
    ASSERT_EQ(wins2.size(), 1u);
    EXPECT_EQ(wins2.front(), blocks[5]->_reward);
    // Block 0 is the nearest and would have been the one forced, so it must neither be ending nor
    // have paid.
    EXPECT_EQ(blocks[0]->InEnding() || blocks[0]->Paid(), false);
}

// The keep time is raised from the default 90 frames to 180, because the wheel goes on turning and
// needs longer to bring the hero to another platform.
TEST(WheelFinish, PullsTheHeroInAndPaysTheFirstPlatformItRides) {
    auto game = tests::FinaleGame(game::content::WheelFinale());
    const auto run = tests::PlayFinale(game, 14, 60 * 40, nullptr, 60 * 3);
    ExpectOneRewardIn(run, game::content::WheelRewards, "wheel");
    // The hero turns with the wheel; a later platform pays nothing more (kept running 3 s above).
    auto* hero = game.Find("Hero");
    // The hero is carried by being made a child of the wheel, so its parent must exist before the
    // next line can ask which object it is.
    ASSERT_NE(hero->Parent(), nullptr);
    EXPECT_NE(hero->Parent()->GetComponent<game::finish::WheelFinishMono>(), nullptr);
    int arrivals = 0;
    // Arrivals may go above one as the wheel turns on. Only the reward is limited to one, hence
    // the lower bound here.
    for (auto* platform : game.World().FindObjectsOfType<game::finish::WheelFinishPlatform>()) arrivals += platform->Arrivals();
    EXPECT_GE(arrivals, 1);
}

// The box has no gravity and starts at rest at x = 40, so any speed it has after a second must
// come from the wheel.
TEST(WheelFinish, PullsOnlyTheHero) {
    auto game = tests::FinaleGame(game::content::WheelFinale(), [] {
        // A loose box dropped into the wheel, with a body of its own.
        auto& box = engine::CreateObject("LooseBox");
        box.SetPosition({tests::FinaleX + 34, 30, 0});
        box.AddComponent<engine::BoxCollider>();
        box.AddComponent<engine::RigidBody>().SetUseGravity(false);
    });
    game.Step(60);
    EXPECT_LT(game.Find("LooseBox")->GetComponent<engine::RigidBody>()->Velocity().Length(), 0.01f);
}

// The same three aims as for the other finales, with the power turned into height: a stronger blow
// lifts the handle further, so the box chosen below it pays more.
TEST(SledgehammerFinish, ThePowerSetsHowHighTheHandleGoesAndTheBoxBelowItPays) {
    const std::vector<int> rewards = RewardsByAim(game::content::HammerFinale(), game::content::HammerRewards, 14);
    EXPECT_LT(rewards[0], rewards[1]);
    EXPECT_LT(rewards[1], rewards[2]);
    EXPECT_EQ(rewards[2], game::content::HammerRewards.max);
}

// A box counts only if it is more than 5 below the handle. At 25.5 the box at 20 is 5.5 below and
// opens; at 25 it is exactly 5 below, so the choice drops to the one at 10.
TEST(SledgehammerFinish, ChoosesTheNearestBoxMoreThanFiveUnitsBelowTheHandle) {
    auto game = tests::FlowGame([] {
        for (const float y : {2.0f, 10.0f, 20.0f, 200.0f}) {
            auto& box = engine::CreateObject("Box" + std::to_string(static_cast<int>(y)));
            box.SetPosition({0, y, 0});
            box.AddComponent<game::finish::SledgehammerFinishBox>();
        }
    });
    game.Step(1);
    // The order of this list matters, since its first entry is what opens when no box qualifies.
    // Box200 stands above all the tried handle heights and must never be picked.
    std::vector<engine::Ref<game::finish::SledgehammerFinishBox>> boxes;
    for (const char* name : {"Box2", "Box10", "Box20", "Box200"}) boxes.emplace_back(game.Find(name)->GetComponent<game::finish::SledgehammerFinishBox>());
    struct Case {
        float handleY;
        const char* opens;
    };
    // 15 is exactly 5 above the box at 10, which is then not below enough; with every box below more than
    // 100 away the first in order opens; under every box, the lowest one.
    for (const Case c : {Case{30, "Box20"}, Case{25.5f, "Box20"}, Case{25, "Box10"}, Case{15, "Box2"}, Case{16, "Box10"},
                         Case{150, "Box2"}, Case{-10, "Box2"}}) {
        // The choice needs only the boxes and a position, so no hammer is built. All boxes share x
        // and z with the handle, which makes the distance purely vertical.
        auto* chosen = game::finish::SledgehammerFinish::ChooseBox(boxes, {0, c.handleY, 0});
        ASSERT_NE(chosen, nullptr) << c.handleY;
        EXPECT_EQ(chosen->Object().Name(), c.opens) << "handle at " << c.handleY;
    }
}

// The handle starts at 10 with two blocks at height 1 already under it and a third at 40 above.
// The first two must be released one after the other, not together.
TEST(SledgehammerFinish, TwoBlocksBelowTheHandleInOneStepFlyInTwoSteps) {
    auto game = tests::FlowGame([] {
        auto& hammer = engine::CreateObject("Hammer").AddComponent<game::finish::SledgehammerFinish>();
        auto& handle = engine::CreateObject("Handle");
        handle.SetPosition({0, 10, 0});
        auto& low = engine::CreateObject("Low");
        auto& high = engine::CreateObject("High");
        low.SetPosition({0, 10, 0});
        high.SetPosition({0, 50, 0});
        hammer._handle = &handle;
        hammer._lowestPoint = &low;
        hammer._highPoint = &high;
        for (int i = 0; i < 3; ++i) {
            auto& block = engine::CreateObject("Block" + std::to_string(i));
            block.SetPosition({50, i < 2 ? 1.0f : 40.0f, 0});
            hammer._cutedBlocks.emplace_back(&block);
        }
    });
    game.Step(1);
    // The blocks are created without a body, so having a RigidBody is the sign that one has been
    // set flying.
    auto flying = [&] {
        int n = 0;
        for (const char* name : {"Block0", "Block1", "Block2"}) n += game.Find(name)->GetComponent<engine::RigidBody>() != nullptr;
        return n;
    };
    // Rising towards 50 with the third block at 40: the walk over the list takes one step per block.
    game.Find<game::finish::SledgehammerFinish>()->SetFinish(1);
    EXPECT_EQ(flying(), 1);
    game.StepPhysics(1);
    EXPECT_EQ(flying(), 2);
    game.StepPhysics(3);
    EXPECT_EQ(flying(), 2);  // the block above the handle stays until the handle passes it
}

TEST(FerrisWheelFinish, GrowsTheBladeAndOnePressBreaksTheFirstBoxItMeets) {
    auto game = tests::FinaleGame(game::content::FerrisWheelFinale());
    const auto run = tests::PlayFinale(game, 14, 60 * 40);
    ExpectOneRewardIn(run, game::content::FerrisRewards, "ferris wheel");
    int broken = 0;
    // Inactive objects are included, because a box that has been switched off after breaking would
    // otherwise be missed.
    for (auto* box : game.World().FindObjectsOfType<game::finish::FerrisWheelBox>(true)) broken += box->Broken();
    EXPECT_GE(broken, 1);
    // The row under the wheel went once a box set the reward.
    EXPECT_FALSE(game.World().Find("AdditionalFinish", true)->ActiveSelf());
}

// Breaking the max box breaks the boxes in its list, each with a reward of its own. The level must
// still receive one reward, that of the box broken first.
TEST(FerrisWheelBox, TheMaxBoxBreaksEveryBoxOnceAndOnlyTheFirstRewardCounts) {
    auto game = tests::FinaleGame(game::content::FerrisWheelFinale());
    game.Step(2);
    std::vector<int> wins;
    game.Find<game::level::GameManager>()->finished.AddListener([&wins](int reward) { wins.push_back(reward); });
    game::finish::FerrisWheelBox* max = nullptr;
    auto boxes = game.World().FindObjectsOfType<game::finish::FerrisWheelBox>();
    for (auto* box : boxes) {
        if (box->_maxBox) max = box;
    }
    ASSERT_NE(max, nullptr);
    // Listing itself and a box that lists it back must not break anything twice or without end.
    max->_allBoxes.emplace_back(max);
    // Any box but the max one will do. Making it a max box whose list holds only the first one
    // closes a loop: max breaks other, and other tries to break max. Unless a broken box is passed
    // over, Break would never return.
    game::finish::FerrisWheelBox* other = boxes.front() == max ? boxes.back() : boxes.front();
    other->_maxBox = true;
    other->_allBoxes = {max};
    max->Break();
    for (auto* box : boxes) EXPECT_TRUE(box->Broken());
    game.Step(60);
    EXPECT_EQ(wins, std::vector<int>{max->_boxReward});
}

}  // namespace
