/*
 * Runs the window's ad presenter inside a real UI system and checks what the player would see and
 * touch. The fixture builds the UI, hands the presenter to the mediation and loads one rewarded
 * ad, so a test can begin with the show call. From there the tests read the card's objects, tap
 * through the harness and compare the reward and hidden counts that the listeners keep.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/Screen.h"
#include "engine/ui/UI.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/window/WindowAdPresenter.h"

namespace {
using platform::AdFormat;
using platform::AdMediation;
using platform::WindowAdPresenter;

// The mediation stand-in presenting through the window's UI, with the UI system running headless.
class WindowAds : public ::testing::Test {
protected:
    // The world takes ownership of the UI system and the mediation, and the mediation takes the
    // presenter. The raw pointers are for the tests' use, so window has to be read before the
    // presenter is moved away. The final 70 steps let the ad finish loading.
    WindowAds() {
        engine::Screen::SetSize(1080, 1920);
        auto& world = harness.GetWorld();
        ui = &world.AddSubsystem(std::make_unique<engine::ui::UISystem>());
        auto presenter = std::make_unique<WindowAdPresenter>();
        window = presenter.get();
        ads = &world.AddSubsystem(std::make_unique<AdMediation>(std::move(presenter)));
        ads->Rewarded.OnAdReceivedRewardEvent.AddListener(
            [this](const std::string&, const platform::AdReward&, const platform::AdInfo&) { ++rewards; });
        ads->Rewarded.OnAdHiddenEvent.AddListener([this](const std::string&, const platform::AdInfo&) { ++hidden; });
        ads->LoadRewardedAd("unit");
        harness.Step(70);
    }
    // The screen size is static and outlives the fixture, so it is set back for the tests that
    // follow.
    ~WindowAds() override { engine::Screen::SetSize(540, 960); }

    // Needs a card on screen: neither the card nor its child is checked for null.
    std::string Countdown() const {
        auto* label = window->Card()->FindChild("Countdown")->GetComponent<engine::ui::Text>();
        return label->GetText();
    }

    engine::testkit::Harness harness;
    engine::ui::UISystem* ui = nullptr;
    WindowAdPresenter* window = nullptr;
    AdMediation* ads = nullptr;
    int rewards = 0;
    int hidden = 0;
};

TEST_F(WindowAds, TheCardCountsDownAndClosesWatchedToTheEnd) {
    ads->Script(AdFormat::Rewarded).showSeconds = 3;
    ads->ShowRewardedAd("unit");
    harness.Step(2);
    ASSERT_NE(window->Card(), nullptr);
    EXPECT_EQ(Countdown(), "Ad closes in 3 s");
    // After 62 steps about one of the three seconds is gone, so the label reads 2. The next 125
    // bring the total to 187, past the 180 that three seconds take.
    harness.Step(60);
    EXPECT_EQ(Countdown(), "Ad closes in 2 s");
    harness.Step(125);
    EXPECT_EQ(window->Card(), nullptr);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(engine::Find("AdTestCard"), nullptr);
}

TEST_F(WindowAds, TappingCloseEndsTheAdEarlyWithoutAReward) {
    ads->ShowRewardedAd("unit");
    harness.Step(2);
    ASSERT_NE(window->Card(), nullptr);
    // The layout is resolved first so that ScreenRect gives the button's current place, whose
    // centre is then tapped.
    ui->ResolveLayout();
    auto* close = window->Card()->FindChild("Close")->GetComponent<engine::ui::RectTransform>();
    const engine::Rect rect = close->ScreenRect();
    harness.Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
    harness.Step(2);
    EXPECT_EQ(window->Card(), nullptr);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(hidden, 1);
    harness.Step(400);  // the card's time runs out unseen
    EXPECT_EQ(hidden, 1);
}

TEST_F(WindowAds, TheBannerIsAStripShownAndHidden) {
    window->SetBannerVisible(true);
    auto* strip = engine::Find("AdTestBanner");
    ASSERT_NE(strip, nullptr);
    ui->ResolveLayout();
    const engine::Rect rect = strip->FindChild("Strip")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(rect.y, 0);
    EXPECT_FLOAT_EQ(rect.width, 1080);
    window->SetBannerVisible(false);
    EXPECT_EQ(engine::Find("AdTestBanner"), nullptr);  // inactive
    // Getting the same pointer back shows that hiding deactivates the strip and showing reuses it,
    // with no second banner built.
    window->SetBannerVisible(true);
    EXPECT_EQ(engine::Find("AdTestBanner"), strip);
}

}  // namespace
