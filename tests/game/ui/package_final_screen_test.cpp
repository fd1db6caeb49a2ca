// The screens package's own won-level screen, on a small layout beside the authored screens: the
// multiplier applies once and only after a watched ad, "next" and "no thanks" bank the reward with
// the level advance once, and no flight shows more than 80 icons.
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/screens/FinalScreen.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "tests/game/ui/LevelScreensScene.h"

namespace {

using engine::Json;
using engine::Preferences;
using packages::screens::FinalScreen;
using tests::Seconds;

// Builds the layout node of a button that takes raycasts. The buttons share the same centre anchor
// and so overlap, which is harmless here because the tests call Press on a button found by name
// instead of sending a touch to a position.
Json Button(const char* name, Json children = Json::array()) {
    return {{"name", name}, {"rect", {{"anchor", {0.5, 0.5}}, {"size", {200, 100}}}}, {"image", {{"raycast", true}}},
            {"button", Json::object()}, {"children", children}};
}

// Node names are part of the contract: the tests reach the screen's parts by these names and
// paths. The screen starts inactive so that PackageWin can give it the reward before it is first
// enabled.
Json PackageFinalLayout(int multiplier) {
    // The icon that diamondPrefab names. It is kept inactive, and the exact counts of 80 expected
    // below leave no room for it beside the flying copies.
    const Json icon = {{"name", "DiamondIcon"}, {"active", false}, {"rect", {{"anchor", {0.5, 0.5}}, {"size", {40, 40}}}},
                       {"image", {{"sprite", "diamond"}}}, {"components", Json::array({{{"type", "FlyingDiamond"}}})}};
    const Json screen = {
        {"name", "PackageFinal"},
        {"active", false},
        {"components", Json::array({{{"type", "FinalScreen"}, {"rewardMultiplier", multiplier}, {"rewardedClickedPreset", "Rewarded"},
                                     {"nextLevelClickedPreset", "Next"}}})},
        {"children", Json::array({
            {{"name", "Panel"}, {"children", Json::array({{{"name", "Text_DiamondsNumber"}, {"text", {{"value", "+0"}}},
                                                            {"components", Json::array({{{"type", "DynamicChangeableNumber"}}})}}})}},
            Button("Button_Restart"),
            Button("Button_GetX", Json::array({{{"name", "Text_GetX"}, {"text", {{"value", "GET"}}}}})),
            Button("Button_NoThanks"),
            Button("Button_NextLevel"),
            {{"name", "FinalDiamondFlight"}, {"components", Json::array({{{"type", "DiamondFlightManager"}, {"diamondPrefab", "DiamondIcon"}}})},
             {"children", Json::array({icon})}},
            {{"name", "Rewarded"}, {"active", false}},
            {{"name", "Next"}, {"active", false}},
        })}};
    // One canvas with the screen as its only child, which is why PackageWin takes object 0 of the
    // build and then child 0 of that.
    return {{"objects", Json::array({{{"name", "PackageCanvas"}, {"canvas", Json::object()}, {"children", Json::array({screen})}}})}};
}

// A won level with known savings, level 4 and 10 diamonds, so each bank is easy to trace: a reward
// of 50 tripled gives 10 + 150 = 160 and level 5.
struct PackageWin {
    explicit PackageWin(int reward, int multiplier = 3) {
        Preferences::SetInt("Level", 4);
        Preferences::SetInt("Currency", 10);
        game.Step(2);
        engine::SceneObject& canvas = *packages::screens::ScreenLayout::Build(PackageFinalLayout(multiplier)).at(0);
        root = &canvas.Child(0);
        // The reward goes in while the screen is still inactive, so it is already there when the
        // screen is enabled and the label reads "+40" for a reward of 40.
        root->GetComponent<FinalScreen>()->SetDiamondResult(reward);
        root->SetActive(true);
        game.Step(2);
    }
    FinalScreen& Screen() { return *root->GetComponent<FinalScreen>(); }
    engine::ui::Button& ButtonNamed(const char* name) { return *root->FindChild(name)->GetComponent<engine::ui::Button>(); }
    // Takes a path from the screen's root, with a slash between levels, as in
    // "Panel/Text_DiamondsNumber".
    std::string TextOf(const char* path) { return root->FindChild(path)->GetComponent<engine::ui::Text>()->GetText(); }
    int Icons() const {
        int count = 0;
        for (const auto* icon : game.World().FindObjectsOfType<packages::screens::FlyingDiamond>()) count += icon != nullptr;
        return count;
    }

    // Initialised before the constructor's body runs, so the preferences set there are written
    // after the game exists.
    game::testing::Game game = tests::LevelScreensGame();
    engine::SceneObject* root = nullptr;
};

TEST(PackageFinalScreen, ShowsTheRewardAndTheMultiplierOnItsButton) {
    PackageWin won(40);
    EXPECT_EQ(won.TextOf("Panel/Text_DiamondsNumber"), "+40");
    EXPECT_EQ(won.TextOf("Button_GetX/Text_GetX"), "GET x3");
    EXPECT_EQ(won.Screen().GetIFinalScreen(), &won.Screen());
}

TEST(PackageFinalScreen, AWatchedMultiplierTriplesTheRewardOnceAndNextBanksIt) {
    PackageWin won(50);
    auto& ads = tests::AdsOf(won.game);
    won.ButtonNamed("Button_GetX").Press();
    // A second press while the first ad is still unanswered must not ask for another one.
    won.ButtonNamed("Button_GetX").Press();
    ASSERT_EQ(ads.rewarded.size(), 1u);
    EXPECT_EQ(ads.rewarded.back().placement, "level_win_rkvp");
    // The unfinished ad leaves the reward at 50 and the button usable, so the next press can ask
    // again.
    ads.Answer(false);
    EXPECT_EQ(won.Screen().DiamondResult(), 50) << "an ad closed early multiplies nothing";
    won.ButtonNamed("Button_GetX").Press();
    ads.Answer(true);
    // Only two steps, so the icons are counted while still in flight; the label is checked after a
    // further 1.5 seconds.
    won.game.StepPhysics(2);
    EXPECT_EQ(won.Screen().DiamondResult(), 150);
    EXPECT_EQ(won.Icons(), 80) << "the increase of 100 flies in as 80 icons";
    EXPECT_TRUE(won.root->FindChild("Rewarded")->ActiveSelf());
    won.ButtonNamed("Button_GetX").Press();
    // An answered request leaves the list, so an empty list shows that this press added none.
    EXPECT_TRUE(ads.rewarded.empty()) << "one multiplier per level";
    won.game.Step(Seconds(1.5f));
    EXPECT_EQ(won.TextOf("Panel/Text_DiamondsNumber"), "+150");

    // Three ways to go on are tried in a row and only the first may count. Banking on each would
    // give 10 + 3 * 150 = 460 diamonds and level 7.
    won.ButtonNamed("Button_NoThanks").Press();
    won.ButtonNamed("Button_NextLevel").Press();
    won.Screen().Next();
    won.game.StepPhysics(2);
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 160);
    EXPECT_EQ(Preferences::GetInt("Level", -1), 5);
    EXPECT_TRUE(won.root->FindChild("Next")->ActiveSelf());
    EXPECT_FALSE(won.ButtonNamed("Button_NextLevel").interactable);
    // Long enough for the delayed reload, after which both the single reload and the unchanged
    // balance are checked.
    won.game.Step(Seconds(3));
    EXPECT_EQ(tests::LoaderOf(won.game).reloads, std::vector<std::string>{"level_win"});
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 160) << "paid once";
}

TEST(PackageFinalScreen, ABigRewardFliesEightyIconsAndAnAdAfterNextChangesNothing) {
    PackageWin won(500, 2);
    auto& ads = tests::AdsOf(won.game);
    // The order matters: the ad is asked for first, then the level is banked, and only then does
    // the ad report success. The balance must be 10 + 500 = 510, not 10 + 1000.
    won.ButtonNamed("Button_GetX").Press();
    won.ButtonNamed("Button_NextLevel").Press();
    ads.Answer(true);
    won.game.StepPhysics(2);
    EXPECT_EQ(won.Icons(), 80);
    EXPECT_EQ(Preferences::GetInt("Currency", -1), 510);
    // The result is read again after the wait, so a multiplier applied late would show up too.
    won.game.Step(Seconds(3));
    EXPECT_EQ(won.Screen().DiamondResult(), 500);
}

TEST(PackageFinalScreen, TheButtonsAreWiredOnlyWhileTheScreenIsEnabled) {
    PackageWin won(30);
    // Disabling the screen must take its handlers off the buttons, and enabling it must put them
    // back: the same press does nothing first and starts the next level afterwards.
    won.root->SetActive(false);
    won.ButtonNamed("Button_NextLevel").Press();
    EXPECT_FALSE(won.Screen().NextStarted());
    won.root->SetActive(true);
    won.ButtonNamed("Button_NextLevel").Press();
    EXPECT_TRUE(won.Screen().NextStarted());
}

}  // namespace
