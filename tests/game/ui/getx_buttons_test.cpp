/*
 * Plays whole levels up to the final screen and checks which reward button is offered, what its
 * label and multiplier read, and what a press leaves in the reward and the stored preferences.
 * FinalButtons brings the scene to that point, and the tests then step the clock, press buttons
 * and answer the ad requests that were recorded. The kind and the reward must be in place before
 * the screen is shown, because they decide the buttons. The countdown with equal ends and the
 * missing-template cases build small scenes of their own, the latter through WakeHolder in child
 * processes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/DecreasingCoefficientOverTime.h"
#include "game/ui/FinalScreenCustom.h"
#include "game/ui/GetXButtonInitializationMono.h"
#include "game/ui/GetXButtonLocalization.h"
#include "game/ui/IColorSchemeRotation.h"
#include "game/ui/SimpleGetXButton.h"
#include "game/ui/SimpleNoThanksButton.h"
#include "packages/analytics/AnalyticsInitialize.h"
#include "packages/analytics/AnalyticsJournal.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/LunavexConfigValues.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"
#include "packages/screens/LunaVexScreensName.h"
#include "tests/game/ui/LevelScreensScene.h"

namespace {

using engine::Preferences;
using game::ui::FinalScreenCustom;
using game::ui::GetXButtonInitializationMono;
using packages::screens::LunaVexScreensName;
using tests::Seconds;

constexpr const char* kFinal = LunaVexScreensName::Final;
constexpr const char* kKindKey = packages::remoteconfig::LunavexConfigValues::ConfigFinalScreenGetXButtonType;

// What the level controller reaches on "GameManager": counts the colour scheme's steps.
struct CountingRotation final : engine::Behaviour, game::ui::IColorSchemeRotation {
    int steps = 0;
    void NextColorScheme() override { ++steps; }
};

// Analytics on the screens' "AnalyticsManager", and the level controller's colour rotation.
void AnalyticsAndRotation() {
    // The found object is dereferenced unchecked, so this setup needs a scene that already holds
    // the analytics object. It is handed to LevelScreensGame as a hook rather than called from a
    // test body.
    engine::SceneObject& analytics = *engine::Find(packages::analytics::AnalyticsManager::ObjectName);
    analytics.AddComponent<packages::analytics::AnalyticsInitialize>(true, true, "test-key");
    analytics.AddComponent<packages::analytics::AnalyticsManager>();
    engine::CreateObject("GameManager").AddComponent<CountingRotation>();
}

// A level won with a reward and the buttons' kind configured: the final screen up, its buttons made.
struct FinalButtons {
    // The member game is constructed before this body runs, so the preferences are written once
    // the scene exists but before its first step.
    FinalButtons(const std::string& kind, int reward) {
        Preferences::SetString(kKindKey, kind);
        Preferences::SetInt("Level", 4);
        // The starting amount behind the later sums: 10 plus a plain reward of 40 is expected to
        // store 50.
        Preferences::SetInt("Currency", 10);
        game.Step(2);
        tests::ScreensOf(game).ShowStartScreen();
        game.Step(Seconds(0.5f));
        // The reward goes in before the screen is shown, since the reward-based kinds pick their
        // multiplier from it: 499 gives 15 and 999 gives 10.
        tests::ScreensOf(game).SetDiamondsToFinalScreen(reward);
        tests::ScreensOf(game).ShowFinalScreen();
        // Waits for the condition instead of a fixed number of frames. EXPECT only records a
        // timeout, so the constructor goes on to the steps below even then.
        EXPECT_TRUE(game.RunUntil(
            [this] {
                const auto* view = game.World().FindObjectOfType<GetXButtonInitializationMono>(true);
                return view != nullptr && view->CurrentGetXButton() != nullptr;
            },
            Seconds(2)));
        game.Step(2);  // the buttons' own start
    }
    // Dereferences without a check, which holds once the constructor's wait has succeeded.
    GetXButtonInitializationMono& View() const { return *game.World().FindObjectOfType<GetXButtonInitializationMono>(true); }
    engine::SceneObject* Element(const char* name) { return tests::ElementOf(game, kFinal, name); }
    std::string Label(const char* name) {
        const engine::SceneObject* button = Element(name);
        const auto* text = button ? button->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    int Multiplier() const { return View().CurrentButton()->Multiplier(); }
    void Press(const char* name) { tests::ButtonOf(game, kFinal, name).Press(); }
    int Reward() const { return game.Find<FinalScreenCustom>()->DiamondResult(); }

    game::testing::Game game = tests::LevelScreensGame(AnalyticsAndRotation);
};

TEST(MultiplierButtons, EachKindGivesItsMultiplierAndLabels) {
    struct Case {
        const char* kind;
        int reward;
        int multiplier;
        const char* label;
        const char* noThanks;  // null: no no-thanks button shown
    };
    // The rewards sit at the edges of the tiers: for reward_based 999 still gives 10 while 1000
    // gives 5, and for reward_based_countdown 499 gives 20 while 500 gives 15. The two_buttons
    // kind shows amounts, 40 x 3 = +120 beside the plain +40. The unknown kind must behave like
    // default.
    const Case cases[] = {
        {"default", 100, 3, "GET x3", "NO THANKS"},
        {"reward_based", 499, 15, "GET x15", "NO THANKS"},
        {"reward_based", 999, 10, "GET x10", "NO THANKS"},
        {"reward_based", 1000, 5, "GET x5", "NO THANKS"},
        {"countdown", 100, 5, "GET x5", "NO THANKS"},
        {"reward_based_countdown", 499, 20, "GET x20", "NO THANKS"},
        {"reward_based_countdown", 500, 15, "GET x15", "NO THANKS"},
        {"reward_based_countdown", 1000, 10, "GET x10", "NO THANKS"},
        {"two_buttons", 40, 3, "+120", "+40"},
        {"next", 100, 0, "NEXT", nullptr},
        {"sparkly", 100, 3, "GET x3", "NO THANKS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " with a reward of " + std::to_string(c.reward));
        // Built anew for each case, so that no button or preference of the previous kind decides
        // this one.
        FinalButtons final(c.kind, c.reward);
        // The next kind shows its button under another object name, and that button's multiplier
        // is expected to be 0.
        const bool next = std::string(c.kind) == "next";
        const char* name = next ? GetXButtonInitializationMono::NextName : GetXButtonInitializationMono::MultiplierName;
        EXPECT_EQ(final.Multiplier(), c.multiplier);
        EXPECT_EQ(final.Label(name), c.label);
        EXPECT_TRUE(tests::Visible(final.game, kFinal, name));
        // For the default kind this holds while the button's alpha is still 0 during its delay, so
        // the check is about the button being there and not about its opacity.
        EXPECT_EQ(tests::Visible(final.game, kFinal, "Button_NoThanks"), c.noThanks != nullptr);
        // Besides skipping the label of a hidden button, the guard keeps a null pointer from being
        // compared with a std::string.
        if (c.noThanks != nullptr) {
            EXPECT_EQ(final.Label("Button_NoThanks"), c.noThanks);
        }
    }
}

TEST(MultiplierButtons, TheCountdownStepsDownToItsFinishAndThePressKeepsTheValue) {
    FinalButtons final("countdown", 100);  // authored: from 5 to 2, a step a second
    const char* name = GetXButtonInitializationMono::MultiplierName;
    EXPECT_EQ(final.Label(name), "GET x5");
    final.game.Step(Seconds(1));
    EXPECT_EQ(final.Label(name), "GET x4");
    final.game.Step(Seconds(1));
    EXPECT_EQ(final.Label(name), "GET x3");
    final.Press(name);
    EXPECT_FALSE(tests::Visible(final.game, kFinal, name)) << "the press takes both buttons away";
    EXPECT_FALSE(tests::Visible(final.game, kFinal, "Button_NoThanks"));
    // Three more seconds would bring an unstopped countdown from 3 to its finish of 2, so a
    // multiplier still at 3 shows that the press froze it.
    final.game.Step(Seconds(3));
    EXPECT_EQ(final.Multiplier(), 3) << "the value at the press counts";
    auto& ads = tests::AdsOf(final.game);
    // An assertion that stops the test, because back() on an empty list is undefined.
    ASSERT_EQ(ads.rewarded.size(), 1u);
    EXPECT_EQ(ads.rewarded.back().placement, "level_win_rkvp");
    ads.Answer(true);
    final.game.Step(Seconds(2));
    // The reward of 100 times the 3 held at the press.
    EXPECT_EQ(final.Reward(), 300);
    // The button is gone by now, so the handler is called directly. The answered request has left
    // the list, and an entry here would be a second offer.
    final.game.Find<FinalScreenCustom>()->GetXClicked();
    EXPECT_TRUE(ads.rewarded.empty()) << "the multiplier is offered once";
}

TEST(MultiplierButtons, TheRewardBasedCountdownStepsFromItsStartToItsFinish) {
    FinalButtons final("reward_based_countdown", 500);  // authored: down to 5, a step every 0.6 s
    std::vector<int> seen{final.Multiplier()};
    // Ten of the fourteen steps bring the count from 15 to 5; the last four show that it stays
    // there and does not run below its finish.
    for (int i = 0; i < 14; ++i) {
        final.game.Step(Seconds(0.6f));
        seen.push_back(final.Multiplier());
    }
    const std::vector<int> expected{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 5, 5, 5, 5};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(final.Label(GetXButtonInitializationMono::MultiplierName), "GET x5");
}

TEST(MultiplierButtons, ACountdownThatStartsAtItsFinishDoesNotCount) {
    // A minimal scene: the countdown writes to its button's Label child, and the separate Words
    // object supplies the word put before the multiplier.
    auto game = game::testing::Game::WithScene([](engine::Scene&) {
        engine::SceneObject& button = engine::CreateObject("Button");
        button.AddComponent<engine::ui::Button>();
        auto& countdown = button.AddComponent<game::ui::DecreasingCoefficientOverTime>();
        countdown.startMultiplier = 4;
        countdown.finishMultiplier = 4;
        countdown.delay = 0.1f;
        button.CreateChild("Label").AddComponent<engine::ui::Text>("?");
        engine::CreateObject("Words").AddComponent<engine::ui::Text>("GET");
    });
    game.Step(1);
    auto* countdown = game.Find<game::ui::DecreasingCoefficientOverTime>();
    countdown->SetText(*game.Find("Words")->GetComponent<engine::ui::Text>());
    // One second is ten times the 0.1 s delay, long enough for a count that had started by mistake
    // to show.
    game.Step(Seconds(1));
    EXPECT_EQ(countdown->Multiplier(), 4);
    EXPECT_FALSE(countdown->Counting());
    EXPECT_EQ(game.Find("Label")->GetComponent<engine::ui::Text>()->GetText(), "GET x4");
}

TEST(MultiplierButtons, NoThanksAndNextGoOnWithoutAnAdAndThePlainReward) {
    struct Case {
        const char* kind;
        const char* button;
    };
    for (const Case c : {Case{"two_buttons", "Button_NoThanks"}, Case{"next", GetXButtonInitializationMono::NextName}}) {
        SCOPED_TRACE(c.kind);
        FinalButtons final(c.kind, 40);
        final.game.Step(Seconds(2));  // the no-thanks button has appeared
        final.Press(c.button);
        // The second press must change nothing. Paying twice would store 90 instead of 50, and
        // going on twice would give level 6 or a second reload.
        final.Press(c.button);
        final.game.Step(Seconds(6));  // the flight, then the chest box bar
        EXPECT_TRUE(tests::AdsOf(final.game).rewarded.empty());
        EXPECT_EQ(Preferences::GetInt("Currency", -1), 50);
        EXPECT_EQ(Preferences::GetInt("Level", -1), 5);
        EXPECT_EQ(tests::LoaderOf(final.game).reloads, std::vector<std::string>{"level_win"});
        EXPECT_EQ(final.game.Find<CountingRotation>()->steps, 1) << "the scheme steps once, on the press";
    }
}

TEST(MultiplierButtons, TheNoThanksButtonAppearsAfterItsDelay) {
    FinalButtons final("default", 100);  // authored delay 1.5 s
    // Looks the component up again on each call, so it reads the present alpha and not a copy
    // taken at the start.
    const auto alpha = [&] { return final.Element("Button_NoThanks")->GetComponent<engine::ui::CanvasGroup>()->alpha; };
    EXPECT_EQ(alpha(), 0);
    // 1.2 s falls short of the 1.5 s delay; with the next second the total is 2.2 s, and the
    // button must be fully opaque.
    final.game.Step(Seconds(1.2f));
    EXPECT_EQ(alpha(), 0);
    final.game.Step(Seconds(1));
    EXPECT_EQ(alpha(), 1);
}

TEST(MultiplierButtons, AnUnknownKindIsReportedWithTheTextReceived) {
    FinalButtons final("sparkly", 100);
    std::ifstream journal(packages::analytics::AnalyticsJournal::Path());
    std::stringstream lines;
    lines << journal.rdbuf();
    const std::string all = lines.str();
    const auto at = all.find("Unknown GetX Button Type Received");
    // Has to stop the test here: with npos as the start, substr below would throw.
    ASSERT_NE(at, std::string::npos) << all;
    // Cuts out the single journal line, so that "sparkly" must stand in the report itself and not
    // elsewhere in the file. Without a closing newline the count is huge, and substr then stops at
    // the end of the text.
    const std::string line = all.substr(at, all.find('\n', at) - at);
    EXPECT_NE(line.find("sparkly"), std::string::npos) << line;
}

// The holder alone, with `multipliers` templates, `noThanks` options and the labels given.
void WakeHolder(const std::string& kind, int multipliers, int noThanks, const std::string& noThanksWords, int labels) {
    engine::testkit::Harness harness;
    engine::CreateObject("AnalyticsManager").AddComponent<packages::availability::ServicesAvailabilityComponent>();
    engine::SceneObject& config = engine::CreateObject("RemoteConfig");
    config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
    config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();
    Preferences::SetString(kKindKey, kind);
    engine::SceneObject& holder = engine::CreateObject(GetXButtonInitializationMono::ObjectName);
    // The holder stays inactive while its lists are filled and is activated at the very end, so
    // the view wakes with the templates and labels complete.
    holder.SetActive(false);
    auto& view = holder.AddComponent<GetXButtonInitializationMono>();
    engine::SceneObject& shelf = holder.CreateChild("Templates");
    // Keeps the templates inactive, so they serve as sources and do not act as buttons themselves.
    shelf.SetActive(false);
    const auto make = [&](const std::string& name) -> engine::SceneObject& {
        engine::SceneObject& t = shelf.CreateChild(name);
        t.AddComponent<engine::ui::Button>();
        t.CreateChild("Label").AddComponent<engine::ui::Text>();
        return t;
    };
    // The position in the list is the number by which a kind picks its template, so the order of
    // adding matters and counting starts at 0.
    for (int i = 0; i < multipliers; ++i) {
        engine::SceneObject& t = make("GetX" + std::to_string(i));
        t.AddComponent<game::ui::SimpleGetXButton>();
        view.buttonGetXOptions.emplace_back(&t);
    }
    for (int i = 0; i < noThanks; ++i) {
        engine::SceneObject& t = make("NoThanks" + std::to_string(i));
        t.AddComponent<game::ui::SimpleNoThanksButton>();
        view.buttonNoThanksOptions.emplace_back(&t);
    }
    engine::SceneObject& words = holder.CreateChild("Localization");
    auto& localization = words.AddComponent<game::ui::GetXButtonLocalization>();
    for (int i = 0; i < labels; ++i) localization.localizationGetXButtons.emplace_back(&words.CreateChild("Label").AddComponent<engine::ui::Text>("GET"));
    localization.localizationNoThanks = &words.CreateChild("NoThanks").AddComponent<engine::ui::Text>(noThanksWords);
    holder.SetActive(true);
    harness.Step(1);
}

// EXPECT_EXIT runs its statement in a child process, so the fatal exit ends that child and leaves
// the test run going.
TEST(MultiplierButtonsDeathTest, MissingTemplatesAndLabelsAreFatal) {
    const int fatal = engine::Application::kFatalExitCode;
    struct Case {
        const char* what;
        std::string kind;
        int multipliers, noThanks;
        std::string noThanksWords;
        int labels;
        const char* message;
    };
    // The numbers in the messages count from 0. Five templates are 0 to 4 while the next kind asks
    // for 5; one no-thanks option is number 0 while two_buttons asks for 1; one label is number 0
    // while the next button needs 1. Each row is short of one thing, so the message shows which
    // check fired.
    const Case cases[] = {
        {"a kind past the templates", "next", 5, 2, "NO", 2, "Button with number 5 does not exist"},
        {"two buttons with one no-thanks option", "two_buttons", 6, 1, "NO", 2, "Button with number 1 does not exist"},
        {"an empty no-thanks label", "default", 6, 2, "", 2, "Localization for \"no thanks\" button is empty"},
        {"no label for the next button", "next", 6, 2, "NO", 1, "Localization of the button with the number 1 not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The exit code and the message on the error stream must both match, so another fatal
        // error does not pass for the expected one.
        EXPECT_EXIT(WakeHolder(c.kind, c.multipliers, c.noThanks, c.noThanksWords, c.labels), ::testing::ExitedWithCode(fatal), c.message);
    }
    // Enough of everything: two no-thanks options are enough for two buttons, and the holder is made.
    EXPECT_EXIT(
        {
            WakeHolder("two_buttons", 6, 2, "NO", 2);
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
}

}  // namespace
