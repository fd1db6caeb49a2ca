/*
 * Walks the bonus-level offer on the authored level screens, from opening a variant to claiming it
 * through a rewarded ad or declining it. The scripted ads answer only when the test tells them to,
 * so the state before and after an answer can be compared. The stored level number shows the
 * outcome: it stays the same on a claim and rises by one on a decline. A separate small scene
 * checks that hiding a pop-up treats its parts, its presets and the dimmer beside it differently.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/animation/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "packages/screens/DarkBackground.h"
#include "packages/screens/LunaVexScreensName.h"
#include "packages/screens/presets/ScreenStatePreset.h"
#include "packages/screens/rewards/HidePopUp.h"
#include "tests/game/ui/LevelScreensScene.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Preferences;
using packages::screens::LunaVexScreensName;
using tests::Seconds;

constexpr const char* kVip = LunaVexScreensName::VipLevel;
constexpr const char* kStart = LunaVexScreensName::Start;

// The game member is built before the constructor body runs, and the level is stored before the
// first step. Every test then begins on the settled start screen at level 12.
struct Offer {
    Offer() {
        Preferences::SetInt("Level", 12);
        game.Step(2);
        tests::ScreensOf(game).ShowStartScreen();
        game.Step(Seconds(0.5f));
    }
    engine::SceneObject& Root(const char* name) { return *tests::ScreensOf(game).Root(name); }
    engine::SceneObject& Variant(int n) { return *Root(kVip).FindChild("Option" + std::to_string(n)); }
    // The search is limited to one variant's subtree because the variants repeat the same button
    // names.
    engine::ui::Button& InVariant(int n, const char* name) {
        return *Variant(n).FindDescendant(name)->GetComponent<engine::ui::Button>();
    }
    game::testing::Game game = tests::LevelScreensGame();
};

TEST(BonusLevelOffer, ShowsOnlyTheConfiguredVariantAndSkipsAnIndexWithoutOne) {
    // Variants are numbered from 1 to 4, so the list covers both ends of that range and the values
    // just outside them. Each index gets its own game and log, which keeps an error from one out
    // of the next.
    for (const int index : {-1, 0, 1, 2, 4, 5}) {
        const tests::LogCapture log;
        Offer offer;
        tests::ScreensOf(offer.game).ShowVipLevelScreen(index);
        offer.game.Step(Seconds(0.5f));
        const bool exists = index >= 1 && index <= 4;
        EXPECT_EQ(offer.Root(kVip).ActiveSelf(), exists) << index;
        EXPECT_EQ(offer.Root(kStart).ActiveSelf(), !exists) << index << ": a skipped offer leaves the start screen";
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(offer.Variant(n).ActiveSelf(), n == index) << index << " variant " << n;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "no variant"), !exists) << index;
        if (exists) {
            EXPECT_EQ(offer.Variant(index).GetComponent<engine::Animator>()->CurrentStateName(), "Idle") << "opened and waiting";
        }
    }
}

TEST(BonusLevelOffer, TheClaimNeedsAnAdThatPaysAndThenOpensTheStartScreen) {
    Offer offer;
    tests::ScreensOf(offer.game).ShowVipLevelScreen(2);
    offer.game.Step(Seconds(1.1f));
    engine::ui::Button& claim = offer.InVariant(2, "Button_Claim");
    ASSERT_TRUE(claim.interactable);
    EXPECT_FALSE(offer.Variant(2).FindDescendant("AdsOff")->ActiveSelf());
    claim.Press();
    ASSERT_EQ(tests::AdsOf(offer.game).rewarded.size(), 1u);
    EXPECT_EQ(tests::AdsOf(offer.game).rewarded.back().placement, "");
    // An unpaid ad must leave the offer open and the button usable, since the same button is
    // pressed again for the paid attempt.
    tests::AdsOf(offer.game).Answer(false);
    offer.game.Step(Seconds(0.5f));
    EXPECT_TRUE(offer.Root(kVip).ActiveSelf()) << "an ad closed early changes nothing";
    claim.Press();
    tests::AdsOf(offer.game).Answer(true);
    offer.game.Step(Seconds(0.5f));
    EXPECT_FALSE(offer.Root(kVip).ActiveSelf());
    EXPECT_TRUE(offer.Root(kStart).ActiveSelf());
    // The fallback of -1 would show a missing entry, so 12 proves that the level is still stored
    // and was not advanced.
    EXPECT_EQ(Preferences::GetInt("Level", -1), 12) << "the bonus level is the one loaded";
}

TEST(BonusLevelOffer, WithoutAnAdOnlyTheDeclineWorksAndItSkipsTheLevel) {
    Offer offer;
    // Ad availability is switched off before the screen opens, so it is already in force when the
    // variant sets up its button and the AdsOff mark.
    tests::AdsOf(offer.game).rewardedLoaded = false;
    tests::ScreensOf(offer.game).ShowVipLevelScreen(3);
    offer.game.Step(Seconds(1.1f));
    EXPECT_FALSE(offer.InVariant(3, "Button_Claim").interactable);
    EXPECT_TRUE(offer.Variant(3).FindDescendant("AdsOff")->ActiveSelf());
    // The name is copied because the decline loads a scene, after which the one read here may be
    // gone.
    const std::string scene = offer.game.World().Scenes().ActiveScene()->Name();
    // Two presses in the same frame must count as one: the level goes from 12 to 13, not 14. The
    // load is still pending at that point and takes effect during the following steps.
    offer.InVariant(3, "Button_NoThanks").Press();
    offer.InVariant(3, "Button_NoThanks").Press();
    EXPECT_EQ(Preferences::GetInt("Level", -1), 13) << "skipped once";
    EXPECT_TRUE(offer.game.World().Scenes().HasPendingLoads());
    offer.game.Step(2);
    EXPECT_EQ(offer.game.World().Scenes().ActiveScene()->Name(), scene);
    EXPECT_FALSE(tests::ScreensOf(offer.game).Root(kVip)->ActiveSelf()) << "a fresh scene";
}

TEST(HidePopUp, HidesItsPartsButPresetsFadesTheDimmerAndRaisesItsEvent) {
    // The dimmer is a sibling of the pop-up, not a child, so hiding the pop-up's own children
    // cannot reach it. The preset is a child, yet has to be left active.
    game::testing::Game game = game::testing::Game::WithScene([](engine::Scene&) {
        auto& parent = engine::CreateObject("Parent");
        auto& dimmer = engine::CreateObject("Dimmer");
        dimmer.SetParent(&parent, false);
        auto& shade = engine::CreateObject("Shade");
        shade.SetParent(&dimmer, false);
        shade.AddComponent<engine::ui::Image>().color = {0, 0, 0, 0.5f};
        dimmer.AddComponent<packages::screens::DarkBackground>();
        auto& popUp = engine::CreateObject("PopUp");
        popUp.SetParent(&parent, false);
        engine::CreateObject("Part").SetParent(&popUp, false);
        auto& preset = engine::CreateObject("Preset");
        preset.SetParent(&popUp, false);
        preset.AddComponent<packages::screens::ScreenStatePreset>();
        popUp.AddComponent<packages::screens::rewards::HidePopUp>();
    });
    game.Step(Seconds(1));
    auto* popUp = game.Find<packages::screens::rewards::HidePopUp>();
    int raised = 0;
    popUp->hideEvent.AddListener([&] { ++raised; });
    engine::SceneObject& object = popUp->Object();
    popUp->Hide();
    // No step has run since Hide, so the event and the hiding happen inside the call. Only the
    // dimmer needs time to fade.
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(object.FindChild("Part")->ActiveSelf());
    EXPECT_TRUE(object.FindChild("Preset")->ActiveSelf()) << "presets keep their state";
    game.Step(Seconds(3));
    // The second argument makes the lookup include inactive objects; without it the hidden dimmer
    // would not be found.
    EXPECT_FALSE(game.World().Find("Dimmer", true)->ActiveSelf()) << "the dimmer faded out and went";
}

}  // namespace
