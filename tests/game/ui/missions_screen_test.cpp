// The daily-missions screen on the authored layout, with the authored missions table and the game's
// catalogue: rows, claims, early claims by ad, the day prize and the next-day button.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/content/DailyMissionsRig.h"
#include "game/content/ShopCatalogue.h"
#include "game/content/ShopModels.h"
#include "packages/screens/LunaVexScreensName.h"
#include "packages/screens/missions/MissionScreenDisplay.h"
#include "packages/screens/missions/MissionsContainerMono.h"
#include "packages/screens/missions/MissionsForDayContainer.h"
#include "packages/screens/shop/ProductsContainer.h"
#include "tests/game/ui/LevelScreensScene.h"
#include "tests/game/ui/PrizePreviewCheck.h"

namespace {

using engine::Preferences;
using packages::screens::ProductsContainer;
using packages::screens::missions::MissionsContainerMono;
using packages::screens::missions::MissionsForDay;
using tests::Seconds;

constexpr const char* kMissions = packages::screens::LunaVexScreensName::DailyMissions;

// Day 1 of the table: win 3 levels (hat 101), earn 300 diamonds (head 201), drive in 3 times (body 301);
// the day prize is blade 5. Hat 101, head 201 and body 301 are owned from the first start.
struct MissionsScreen {
    // Both values are stored before the first step. The 10 is the base for the later currency
    // check, where a prize of 50 makes 60.
    explicit MissionsScreen(int level = 4) {
        Preferences::SetInt("Level", level);
        Preferences::SetInt("Currency", 10);
        game.Step(2);
    }
    MissionsContainerMono& Container() {
        return *game.Find(MissionsContainerMono::Tag)->GetComponent<MissionsContainerMono>();
    }
    // Looks the day up on every call, so after the container moves on the same expression gives
    // the new day and not the old one.
    MissionsForDay& Day() { return Container().GetMissionsForDayContainer().CurrentMissionsForDay(); }
    ProductsContainer& Shop() { return *ProductsContainer::Find(); }
    void Show() {
        tests::ScreensOf(game).ShowDailyMissionsScreen();
        game.Step(Seconds(0.5f));
    }
    // A part of a row, or with no row an element of the screen.
    engine::SceneObject* Part(const std::string& row, const char* name) {
        if (row.empty()) return tests::ElementOf(game, kMissions, name);
        engine::SceneObject* object = tests::ElementOf(game, kMissions, row);
        // Row parts are searched for at any depth, so a test names a part without knowing the
        // panel it sits on. A missing row gives null.
        return object ? object->FindDescendant(name) : nullptr;
    }
    bool Shows(const std::string& row, const char* name) {
        const engine::SceneObject* part = Part(row, name);
        return part != nullptr && part->ActiveInHierarchy();
    }
    std::string Text(const std::string& row, const char* name) {
        // A missing part or text reads as an empty string, so comparing it with a real label fails
        // without a crash.
        const engine::SceneObject* part = Part(row, name);
        const auto* text = part ? part->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        return text ? text->GetText() : "";
    }
    // A mission row's progress as a player sees it: "dots marked/shown" or "text <what it reads>".
    std::string Progress(const std::string& row) {
        const engine::SceneObject* display = Part(row, "Display");
        const engine::SceneObject* dots = display ? display->FindChild("Dots") : nullptr;
        const engine::SceneObject* text = display ? display->FindChild("Text") : nullptr;
        // The odd layouts come back as words and not as a crash, so a failing comparison tells
        // what the row looked like.
        if (dots == nullptr || text == nullptr || !Shows(row, "Progress")) return "no progress shown";
        // Exactly one of the two forms may be active. Equal flags mean that both or neither are
        // on, which happens if a row switches form and leaves the old one behind.
        if (dots->ActiveSelf() == text->ActiveSelf()) return "both or neither";
        if (text->ActiveSelf()) return "text " + text->GetComponent<engine::ui::Text>()->GetText();
        int shown = 0, marked = 0;
        for (int i = 0; i < dots->ChildCount(); ++i) {
            // Inactive dots are spares for longer tasks and are left out: three active dots with
            // two marks read "dots 2/3".
            if (!dots->Child(i).ActiveSelf()) continue;
            ++shown;
            marked += dots->Child(i).FindChild("Mark")->ActiveSelf();
        }
        return "dots " + std::to_string(marked) + "/" + std::to_string(shown);
    }
    // Returns an empty string when the picture is right and otherwise the problem in words, so
    // tests compare it with "".
    std::string PrizePreviewProblem(const std::string& row, int productId) {
        const engine::SceneObject* panel = Part(row, "PrizePanel");
        const auto product = Shop().ProductById(productId);
        if (panel == nullptr || !product) return "no prize panel or product";
        return tests::PreviewProblem(panel->FindDescendant("PrizePreview"), *product);
    }
    // Also used on "Progress", since pressing a row's progress is how an early claim by ad is
    // asked for. The part must exist, as nothing is checked here.
    void Press(const std::string& row, const char* name) { Part(row, name)->GetComponent<engine::ui::Button>()->Press(); }
    // The day row's dots that are marked (hidden with their row part or not).
    int DotsLit() {
        int lit = 0;
        // Tries the names Dot_0 to Dot_4; a name that is not found counts as unlit.
        for (int i = 0; i < 5; ++i) {
            const engine::SceneObject* mark = Part("Row_DayPrize", ("Dot_" + std::to_string(i)).c_str());
            mark = mark ? mark->FindChild("Mark") : nullptr;
            // Asks the mark and its dot for their own flags and not for those of their ancestors,
            // so the count stays right while that part of the row is hidden. The condition adds 1
            // or 0.
            lit += mark != nullptr && mark->ActiveSelf() && mark->Parent()->ActiveSelf();
        }
        return lit;
    }

    game::testing::Game game = tests::LevelScreensGame([] {
        game::content::RegisterShopModels();
        game::content::ShopCatalogue();
        game::content::DailyMissionsRig();
    });
};

TEST(MissionsScreen, RowsShowTheDaysTasksProgressAndPrizes) {
    MissionsScreen screen;
    screen.Container().SetValue(1, 120);
    screen.Show();
    EXPECT_EQ(screen.Text("Row_DayPrize", "Text_Task"), "COMPLETE ALL MISSIONS");
    EXPECT_EQ(screen.Text("Row_Mission1", "Text_Task"), "COMPLETE LEVELS");
    EXPECT_EQ(screen.Text("Row_Mission2", "Text_Task"), "COLLECT GEMS");
    EXPECT_EQ(screen.Progress("Row_Mission2"), "text 120/300");
    EXPECT_TRUE(screen.Shows("Row_Mission2", "Progress"));
    EXPECT_FALSE(screen.Shows("Row_Mission2", "ClaimButton"));
    // Head 201 is owned: the row offers another head of the group, and remembers it.
    const int offered = screen.Day().missionsList[1].productId;
    EXPECT_NE(offered, 201);
    EXPECT_EQ(screen.Day().missionsList[1].GroupId(), "store-heads");
    // The substitute must be a head that is not yet owned, or the mission would again offer
    // nothing new.
    EXPECT_FALSE(screen.Shop().IsProductAvailable("store-heads", offered));
    EXPECT_TRUE(screen.Day().firstShowing) << "the screen marks the day as shown";
    EXPECT_FALSE(screen.Shows("", "Button_NextDay"));
    EXPECT_EQ(screen.PrizePreviewProblem("Row_Mission2", offered), "") << "the head's model in its slot";
    EXPECT_EQ(screen.PrizePreviewProblem("Row_DayPrize", screen.Day().productId), "") << "the day's blade";
}

// Every showing refreshes the rows and places their prizes again: the previous pictures and their
// cameras go with them.
TEST(MissionsScreen, ShowingAgainKeepsOnePrizePictureARow) {
    MissionsScreen screen;
    screen.Show();
    // Taken after the first showing, when the prize pictures already have their cameras. A picture
    // left behind by a later showing would raise the number.
    const std::size_t cameras = engine::FindObjectsOfType<engine::Camera>(true).size();
    for (int showing = 0; showing < 3; ++showing) {
        tests::ScreensOf(screen.game).ShowStartScreen();
        screen.game.Step(2);
        screen.Show();
    }
    EXPECT_EQ(engine::FindObjectsOfType<engine::Camera>(true).size(), cameras);
    for (const char* row : {"Row_DayPrize", "Row_Mission1", "Row_Mission2", "Row_Mission3"}) {
        const engine::SceneObject* panel = screen.Part(row, "PrizePanel");
        int pictures = 0;
        // Adds 1 for each child with that exact name. Counting by row catches what the camera
        // total could hide, such as two pictures in one row and none in another.
        for (int i = 0; i < panel->ChildCount(); ++i) pictures += panel->Child(i).Name() == "PrizePreview";
        EXPECT_EQ(pictures, 1) << row;
    }
}

// Counted tasks show one dot a unit; diamonds, in the hundreds, read as text. A row keeps its place
// from day to day while its task changes, so it switches between the two.
TEST(MissionsScreen, RowsShowCountsAsDotsAndDiamondsAsText) {
    MissionsScreen screen;
    // The first argument is the kind of task and not the row: 0 counts levels won, 1 diamonds, 2
    // keys and 4 drives in, which is why the third row is fed through 4.
    screen.Container().SetValue(0, 2);
    screen.Container().SetValue(1, 120);
    screen.Container().SetValue(4, 1);
    screen.Show();
    EXPECT_EQ(screen.Progress("Row_Mission1"), "dots 2/3") << "win 3 levels";
    EXPECT_EQ(screen.Progress("Row_Mission2"), "text 120/300") << "earn 300 diamonds";
    EXPECT_EQ(screen.Progress("Row_Mission3"), "dots 1/3") << "drive in 3 times";
    tests::ScreensOf(screen.game).ShowStartScreen();
    screen.game.Step(Seconds(0.5f));
    // Three moves lead from day 1 to day 4. They are made on the container directly, so no prize
    // has to be claimed and no ad watched.
    for (int day = 0; day < 3; ++day) screen.Container().NextDay();
    screen.Container().SetValue(2, 1);
    screen.Show();
    // Two levels won on day 1 do not carry over: the new day's task starts from 0.
    EXPECT_EQ(screen.Progress("Row_Mission1"), "dots 0/5") << "day 4: win 5 levels";
    EXPECT_EQ(screen.Progress("Row_Mission2"), "dots 1/2") << "pick up 2 keys";
    EXPECT_EQ(screen.Progress("Row_Mission3"), "text 0/500") << "earn 500 diamonds";
}

TEST(MissionsScreen, AClaimPaysAtOnceAndCountsTowardsTheDayPrize) {
    MissionsScreen screen;
    screen.Container().SetValue(0, 3);
    screen.Show();
    ASSERT_TRUE(screen.Shows("Row_Mission1", "ClaimButton"));
    // Read from the day after showing, because the screen may have put another product in place of
    // one already owned.
    const int prize = screen.Day().missionsList[0].productId;
    auto product = screen.Shop().ProductById(prize);
    ASSERT_TRUE(product);
    int selected = 0;
    const engine::Subscription selection = product->SelectedEvent.Subscribe([&] { ++selected; });
    screen.Press("Row_Mission1", "ClaimButton");
    screen.Press("Row_Mission1", "ClaimButton");  // a second tap before the row changes pays nothing more
    // No frame passes between the claim and leaving, so ownership cannot depend on an animation or
    // a later step.
    tests::ScreensOf(screen.game).ShowStartScreen();  // the player leaves at once
    EXPECT_TRUE(screen.Shop().IsProductAvailable(product->GroupId(), prize));
    EXPECT_TRUE(screen.Shop().IsProductActive(product->TypeId(), prize));
    // One selection from two taps: the claim puts the prize on at once, and the second tap finds
    // it already taken.
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(screen.Day().missionsList[0].isTaken);
    EXPECT_EQ(screen.Day().umberAwardsReceived, 1);
    screen.game.Step(Seconds(0.5f));
    screen.Show();
    EXPECT_TRUE(screen.Shows("Row_Mission1", "Passed"));
    EXPECT_EQ(screen.DotsLit(), 1) << "the day prize's row: one of three";
}

TEST(MissionsScreen, ADiamondPrizeReachesTheStoreAtTheClaimAndIsNeverOwned) {
    MissionsScreen screen;
    // With 201 owned from the start, these eight complete the heads, and no substitute is left to
    // offer.
    for (const int head : {202, 203, 204, 205, 206, 207, 208, 209}) screen.Shop().SetBoughtProduct("store-heads", head, true);
    screen.Container().SetValue(1, 300);
    screen.Show();
    // The screen falls back to a diamond product under the id -300. Its row reads 50, which added
    // to the starting 10 makes the 60 expected below.
    EXPECT_EQ(screen.Day().missionsList[1].productId, -300) << "every head owned: diamonds";
    EXPECT_EQ(screen.Text("Row_Mission2", "Count"), "50");
    screen.Press("Row_Mission2", "ClaimButton");
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 60) << "stored before any diamond flies";
    EXPECT_FALSE(screen.Shop().IsProductAvailable("mission-diamonds", -300));
    // Gives the flight time to land. Diamonds paid again on arrival would make 110.
    screen.game.Step(Seconds(2));
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 60);
}

TEST(MissionsScreen, AnEarlyClaimByAdTakesThePrizeAndLeavesTheMissionWhereItWas) {
    MissionsScreen screen;
    // One of three, so the mission is under way and neither empty nor ready to claim.
    screen.Container().SetValue(4, 1);
    screen.Show();
    screen.Press("Row_Mission3", "Progress");
    ASSERT_EQ(tests::AdsOf(screen.game).rewarded.size(), 1u);
    EXPECT_EQ(tests::AdsOf(screen.game).rewarded.back().placement, "mission_rkvp");
    tests::AdsOf(screen.game).Answer(false);
    EXPECT_FALSE(screen.Day().missionsList[2].isTaken) << "an ad closed early gives nothing";
    screen.Press("Row_Mission3", "Progress");
    tests::AdsOf(screen.game).Answer(true);
    const auto& mission = screen.Day().missionsList[2];
    EXPECT_TRUE(mission.isTaken);
    // Taken and complete are separate states: the ad hands over the prize, but the progress stays
    // at 1 of 3. The claim still counts towards the day prize.
    EXPECT_FALSE(mission.isComplete);
    EXPECT_EQ(mission.currentValue, 1);
    EXPECT_TRUE(screen.Shop().IsProductAvailable("store-bodies", mission.productId));
    EXPECT_EQ(screen.Day().umberAwardsReceived, 1);
    EXPECT_TRUE(screen.Shows("Row_Mission3", "Passed"));
}

TEST(MissionsScreen, TheDayPrizeCompletesFullThenTheNextDayButtonMovesOnAfterAnAd) {
    MissionsScreen screen;
    screen.Container().SetValue(0, 3);
    screen.Container().SetValue(1, 300);
    screen.Container().SetValue(4, 3);
    screen.Show();
    // Three claims in a row without a frame between them, so the day must be completed inside the
    // last press.
    for (const char* row : {"Row_Mission1", "Row_Mission2", "Row_Mission3"}) screen.Press(row, "ClaimButton");
    EXPECT_TRUE(screen.Day().isComplete);
    // The claim that completes the day does not raise the counter, so it stops at 2. The row's
    // dots must therefore follow the day's complete flag to read three.
    EXPECT_EQ(screen.Day().umberAwardsReceived, 2) << "the stored counter stays one short";
    EXPECT_EQ(screen.DotsLit(), 3) << "a complete day reads full";
    ASSERT_TRUE(screen.Shows("Row_DayPrize", "ClaimButton"));
    EXPECT_FALSE(screen.Shows("", "Button_NextDay"));
    screen.Press("Row_DayPrize", "ClaimButton");
    EXPECT_TRUE(screen.Day().isTaken);
    EXPECT_TRUE(screen.Shop().IsProductAvailable("blade-rare", screen.Day().productId));
    ASSERT_TRUE(screen.Shows("", "Button_NextDay"));
    // Both presses get through and ask for an ad, so the protection against moving on twice has to
    // act when the answers arrive.
    tests::ButtonOf(screen.game, kMissions, "Button_NextDay").Press();
    tests::ButtonOf(screen.game, kMissions, "Button_NextDay").Press();
    ASSERT_EQ(tests::AdsOf(screen.game).rewarded.size(), 2u);
    EXPECT_EQ(tests::AdsOf(screen.game).rewarded.back().placement, "extra_rkvp");
    tests::AdsOf(screen.game).Answer(true);
    tests::AdsOf(screen.game).Answer(true);
    // Days count from 0 here: 1 is the second day, and 2 would mean that both answers had moved
    // it.
    EXPECT_EQ(screen.Container().GetMissionsForDayContainer().numberMissionsDay, 1) << "one day for one button";
    EXPECT_FALSE(screen.Shows("", "Button_NextDay"));
    EXPECT_EQ(screen.Progress("Row_Mission1"), "dots 0/4") << "day 2: win 4 levels";
}

TEST(MissionsScreen, TheDayPrizesEarlyClaimIsAClaim) {
    MissionsScreen screen;
    screen.Show();
    // No mission has been done, so the row still shows its progress, and pressing it asks for the
    // ad. The claim must then have the same results as a regular one, down to the next-day button.
    screen.Press("Row_DayPrize", "Progress");
    tests::AdsOf(screen.game).Answer(true);
    EXPECT_TRUE(screen.Day().isTaken);
    EXPECT_TRUE(screen.Shop().IsProductAvailable("blade-rare", screen.Day().productId));
    EXPECT_TRUE(screen.Shows("", "Button_NextDay"));
}

TEST(MissionsScreenDisplay, OpensFromItsLevelTheFirstTimeAndWhileAPrizeWaits) {
    // Level 2 stays closed even with a prize waiting; level 3 opens the first time and not again
    // without a prize; level 5 opens although it was shown before, because a prize waits.
    const struct {
        int level;
        bool complete;
        bool shownBefore;
        bool opens;
    } cases[] = {{2, true, false, false}, {3, false, false, true}, {3, false, true, false}, {5, true, true, true}};
    for (const auto& c : cases) {
        MissionsScreen screen(c.level);
        // Three levels won complete the first mission, which is left unclaimed as the waiting
        // prize.
        if (c.complete) screen.Container().SetValue(0, 3);
        // Set by hand, so that the case decides whether the day was shown before, without opening
        // the screen.
        screen.Day().firstShowing = c.shownBefore;
        auto* display = screen.game.Find(MissionsContainerMono::Tag)->GetComponent<packages::screens::missions::MissionScreenDisplay>();
        EXPECT_EQ(display->IsShowScreen(), c.opens) << "level " << c.level;
        if (c.level < 3) {
            EXPECT_FALSE(screen.Day().firstShow) << "below its level the flags stay";
        }
        if (c.complete) {
            // Asking may itself change the day's flags, so the answer is checked a second time: a
            // waiting prize must keep giving the same one.
            EXPECT_EQ(display->IsShowScreen(), c.opens) << "again while the prize waits";
        }
    }
}

}  // namespace
