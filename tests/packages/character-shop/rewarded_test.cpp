// The rewarded unlock's cooldown on a fake clock: when the button rests and wakes, the saved start,
// the countdown text, and the local ticks it is kept in.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "packages/character-shop/LocalTicks.h"
#include "packages/character-shop/UnlockRewardProductPresenterImpl.h"

namespace {

using packages::character_shop::LocalTicks;
using packages::character_shop::UnlockRewardProductPresenterImpl;

TEST(LocalTicks, CountHundredNanosecondsFromTheFirstDayOfYearOne) {
    EXPECT_EQ(LocalTicks({1, 1, 1, 0, 0, 0, 0}), 0u);
    // 730119 days lie between the two dates, each of 864000000000 ticks.
    EXPECT_EQ(LocalTicks({2000, 1, 1, 0, 0, 0, 0}), 630822816000000000u);
    // A leap day with a fraction: half a second adds 5000000 ticks, so the fraction must be
    // carried into the count and not cut off.
    EXPECT_EQ(LocalTicks({2024, 2, 29, 12, 30, 15, 0.5}), 638448066155000000u);
}

TEST(Countdown, RoundsTheTimeLeftOnceToWholeSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 59.6 becomes 60 before it is split and so reads one minute; rounding the seconds after the
    // split would give "00:00:60". 3725.4 becomes 3725, which is 1 hour, 2 minutes and 5 seconds.
    // The last case reaches 86400, where the hours go on to 24 and do not wrap to zero.
    for (const Case c : {Case{3725.4f, "01:02:05"}, Case{59.6f, "00:01:00"}, Case{900, "00:15:00"}, Case{0.4f, "00:00:00"},
                         Case{86399.6f, "24:00:00"}}) {
        EXPECT_EQ(UnlockRewardProductPresenterImpl::FormatRemaining(c.seconds), c.text) << c.seconds;
    }
}

TEST(Countdown, AnUnparsableSavedStartIsZero) {
    engine::testkit::Harness harness;
    struct Case {
        const char* stored;
        std::uint64_t read;
    };
    // The text must be a number from start to end: "12x" is not read as 12, and "-5" does not wrap
    // round to a huge unsigned value.
    for (const Case c : {Case{"638448066155000000", 638448066155000000u}, Case{"abc", 0}, Case{"12x", 0}, Case{"-5", 0}, Case{"", 0}}) {
        engine::Preferences::SetString(UnlockRewardProductPresenterImpl::LastUnlockDataPrefs, c.stored);
        EXPECT_EQ(UnlockRewardProductPresenterImpl::ReadSavedStart(), c.read) << c.stored;
    }
    // A missing key reads the same as an unusable one.
    engine::Preferences::DeleteKey(UnlockRewardProductPresenterImpl::LastUnlockDataPrefs);
    EXPECT_EQ(UnlockRewardProductPresenterImpl::ReadSavedStart(), 0u);
}

// The button and its two texts, as the presenter sees them.
class View final : public packages::character_shop::IUnlockRewardProductView {
public:
    // The widgets are created in the current world, so a harness has to be alive before a view is
    // made; the Cooldown fixture provides one.
    View() {
        _button = &engine::ui::CreateUIObject("Button").AddComponent<engine::ui::Button>();
        _active = &engine::ui::CreateUIObject("Active").AddComponent<engine::ui::Text>();
        _timer = &engine::ui::CreateUIObject("Timer").AddComponent<engine::ui::Text>();
    }
    void EnableTextTimerButton(bool state) override { timerShown = state; }
    // Goes to the presenter, which then works on this view's button, texts and start time. A call
    // on the view thus comes back to it before it returns.
    void CheckReadyButton() override { presenter.OnCheckReadyButton(); }
    bool UnlockRewardButtonReady() override { return presenter.OnUnlockRewardButtonReady(); }
    engine::ui::Text* ActiveButtonText() const override { return _active; }
    engine::ui::Text* TimerButtonText() const override { return _timer; }
    // Fifteen minutes, the wait that the countdowns below are worked out from.
    float SecondsToWait() const override { return 900; }
    engine::ui::Button* UnlockRewardProductButton() const override { return _button; }
    std::uint64_t LastProductOpenData() const override { return start; }
    void SetLastProductOpenData(std::uint64_t ticks) override { start = ticks; }

    // A click that saw `count` unlocks made, followed by its granted video.
    void Click(int count) {
        // The stored count and the argument agree while the presenter handles the click. The
        // higher count is stored afterwards, so Click(2) starts the rest and leaves 3 behind.
        engine::Preferences::SetInt(UnlockRewardProductPresenterImpl::NumberRewardClicksPrefs, count);
        presenter.OnRewardButtonClick(count);
        engine::Preferences::SetInt(UnlockRewardProductPresenterImpl::NumberRewardClicksPrefs, count + 1);
    }
    int Count() const { return engine::Preferences::GetInt(UnlockRewardProductPresenterImpl::NumberRewardClicksPrefs, -1); }
    bool Interactable() const { return _button->interactable; }
    std::string Countdown() const { return _timer->GetText(); }

    // Receives the view before the constructor body has set the widget pointers and before `start`
    // and `timerShown` are initialised, so its constructor must not use them yet.
    UnlockRewardProductPresenterImpl presenter{*this};
    std::uint64_t start = 0;
    bool timerShown = false;

private:
    engine::ui::Button* _button;
    engine::ui::Text* _active;
    engine::ui::Text* _timer;
};

struct Cooldown : ::testing::Test {
    engine::testkit::Harness harness;
    // A fixed noon, so that time passes just by the amounts a test advances and no day boundary is
    // near.
    Cooldown() { engine::WallClock::SetLocal({2026, 3, 5, 12, 0, 0, 0}, true); }
    // The clock is shared by the whole process; left in place, the fixed time would reach the
    // tests that run next.
    ~Cooldown() override { engine::WallClock::Reset(); }
};

TEST_F(Cooldown, TheThirdClickOfACycleRestsTheButtonUntilTheWaitIsOver) {
    View view;
    view.CheckReadyButton();
    ASSERT_TRUE(view.Interactable());
    view.Click(0);
    view.Click(1);
    EXPECT_TRUE(view.Interactable()) << "two unlocks and no rest";
    view.Click(2);
    EXPECT_FALSE(view.Interactable());
    EXPECT_TRUE(view.timerShown);
    // The start given to the view and the one saved as text must be the same ticks, or a restart
    // would resume a different wait.
    EXPECT_EQ(engine::Preferences::GetString(UnlockRewardProductPresenterImpl::LastUnlockDataPrefs), std::to_string(view.start));

    // 1.4 of 900 seconds are gone; the 898.6 left round to 899, which is 14:59.
    engine::WallClock::Advance(1.4);
    view.presenter.OnUpdate();
    EXPECT_EQ(view.Countdown(), "00:14:59");
    engine::WallClock::Advance(897.6);  // a second and a little left
    view.presenter.OnUpdate();
    EXPECT_FALSE(view.Interactable());
    EXPECT_EQ(view.Countdown(), "00:00:01");
    EXPECT_EQ(view.Count(), 3);
    // The total is now 900.1 seconds, just past the wait, so the next update wakes the button,
    // hides the timer and clears the count of 3.
    engine::WallClock::Advance(1.1);
    view.presenter.OnUpdate();
    EXPECT_TRUE(view.Interactable());
    EXPECT_FALSE(view.timerShown);
    EXPECT_EQ(view.Count(), 0) << "the cycle starts again";
}

TEST_F(Cooldown, AStartSavedBeforeARestartKeepsTheRestAndAClockSetBackEndsIt) {
    View view;
    // Set directly, with no click before it, as if a past session had stored it. After 600 seconds
    // 300 are still to wait.
    view.start = packages::character_shop::LocalTicksNow();
    engine::WallClock::Advance(600);
    view.CheckReadyButton();
    EXPECT_FALSE(view.Interactable());
    EXPECT_TRUE(view.timerShown);
    // Puts the clock 3000 seconds before the start. The unsigned difference wraps to 2^64 less
    // 30000000000 ticks, far more than 900 seconds.
    engine::WallClock::Advance(-3600);
    view.CheckReadyButton();
    EXPECT_TRUE(view.Interactable()) << "a start in the future wraps to a long wait already over";
}

}  // namespace
