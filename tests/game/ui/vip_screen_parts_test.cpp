// The bonus-level screen's prize line and settings button in the authored layout.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "packages/analytics/AnalyticsInitialize.h"
#include "packages/analytics/AnalyticsManager.h"
#include "packages/screens/LunaVexScreensName.h"
#include "platform/services/DependencyCheck.h"
#include "tests/game/ui/LevelScreensScene.h"
#include "tests/support/LogCapture.h"

namespace {

using packages::screens::LunaVexScreensName;
using tests::Seconds;

constexpr const char* kVip = LunaVexScreensName::VipLevel;

// The log is declared before the game, so it is already capturing when the game is built and is
// destroyed after it. Reports from startup onwards can therefore be counted.
struct Offer {
    tests::LogCapture log;
    game::testing::Game game = tests::LevelScreensGame([] {
        engine::SceneObject& analytics = *engine::Find(packages::analytics::AnalyticsManager::ObjectName);
        analytics.AddComponent<packages::analytics::AnalyticsInitialize>(true, false, "test-key");
        analytics.AddComponent<packages::analytics::AnalyticsManager>();
    });
    Offer() {
        // Waiting for the dependency checks before the first step keeps analytics from depending
        // on how quickly those checks finish.
        platform::DependencyCheck::Get().WaitForChecks();
        engine::Preferences::SetInt("Level", 12);
        game.Step(2);
        tests::ScreensOf(game).ShowStartScreen();
        game.Step(Seconds(0.5f));
    }
    engine::SceneObject& Root(const char* name) { return *tests::ScreensOf(game).Root(name); }
    engine::SceneObject& Variant(int n) { return *Root(kVip).FindChild("Option" + std::to_string(n)); }
    std::string Prize(int n) { return Variant(n).FindDescendant("Amount")->GetComponent<engine::ui::Text>()->GetText(); }
    // Counts lines equal to the manager's prefix plus the event name. A line that merely contains
    // the name does not count, so one click must give exactly 1.
    int Reported(const std::string& event) const {
        int count = 0;
        for (const auto& [level, text] : log.lines) count += text == "[Analytics Manager]: " + event ? 1 : 0;
        return count;
    }
    void Show(int variant) {
        tests::ScreensOf(game).ShowVipLevelScreen(variant);
        game.Step(Seconds(0.5f));
    }
};

TEST(BonusLevelScreen, EveryVariantShowsThePrizeAmountOnceHoweverOftenItOpens) {
    Offer offer;
    // All variants open in the same game, and each opens twice. The closing wait lets the hide
    // finish, so the second Show is a real reopening, where a repeated prefix would read "100 000
    // 100 000 ".
    for (int n = 1; n <= 4; ++n) {
        offer.Show(n);
        EXPECT_EQ(offer.Prize(n), "100 000 ") << "variant " << n;
        tests::ScreensOf(offer.game).HideVipLevelScreen();
        offer.game.Step(Seconds(0.5f));
        offer.Show(n);
        EXPECT_EQ(offer.Prize(n), "100 000 ") << "variant " << n << " opened again";
    }
}

TEST(BonusLevelScreen, TheSettingsButtonReportsAndOpensSettingsAboveTheOffer) {
    Offer offer;
    offer.Show(2);
    engine::SceneObject& settings = offer.Root(LunaVexScreensName::Settings);
    ASSERT_FALSE(settings.ActiveSelf());
    // The click is checked on two sides: what it opens, and the single analytics line it logs. The
    // offer must stay active underneath, with settings at the higher sibling index.
    tests::ButtonOf(offer.game, kVip, "Button_Settings").Press();
    offer.game.Step(Seconds(0.5f));
    EXPECT_TRUE(settings.ActiveSelf());
    EXPECT_TRUE(offer.Root(kVip).ActiveSelf()) << "settings open over the offer, which stays";
    EXPECT_GT(settings.SiblingIndex(), offer.Root(kVip).SiblingIndex()) << "drawn and hit first";
    EXPECT_EQ(offer.Reported("Settings Clicked"), 1);
}

}  // namespace
