// The counting currency text and the diamond flights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/ui/UI.h"
#include "packages/screens/currency/DiamondFlightManager.h"
#include "packages/screens/currency/DynamicChangeableNumber.h"
#include "packages/screens/testing/TestScreens.h"

namespace {

using packages::screens::DynamicChangeableNumber;

// The count is the whole number of 0.05 s intervals plus one: 0.7 s gives 14 + 1 = 15, and 0.72 s
// gives 14.4, cut to 14, so also 15. A zero time or a zero delta gives a single step, and a
// negative delta counts like a positive one.
TEST(CountingSteps, OneStepPerTwentiethOfASecondAndOneMore) {
    struct Case {
        float processingTime;
        int delta;
        int steps;
    } cases[] = {{0.7f, 40, 15}, {0.6f, 80, 13}, {0.05f, 3, 2}, {0, 40, 1}, {0.7f, 0, 1}, {1.0f, -20, 21}, {0.72f, 5, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(DynamicChangeableNumber::StepCount(c.processingTime, c.delta), c.steps)
            << c.processingTime << " s, delta " << c.delta;
    }
}

// The text starts at 100, which is the base of the counts below. The listener records the text at
// the moment of the tick, so these tests also require the text to be updated before the event is
// raised.
struct CounterTest : ::testing::Test {
    engine::testkit::Harness harness;
    engine::SceneObject& object = engine::ui::CreateUIObject("Counter");
    engine::ui::Text& text = object.AddComponent<engine::ui::Text>("100");
    DynamicChangeableNumber& counter = object.AddComponent<DynamicChangeableNumber>();
    std::vector<std::string> shown;
    int ticks = 0;
    CounterTest() {
        counter.OneTicEvent().AddListener([this] {
            ++ticks;
            shown.push_back(text.GetText());
        });
    }
};

TEST_F(CounterTest, CountsUpInStepsToTheExactEnd) {
    counter.SetDeltaNumber(0, 0.7f, 40, false);
    harness.Step(60);
    ASSERT_EQ(ticks, 15);
    EXPECT_EQ(shown.front(), "102");
    EXPECT_EQ(shown[1], "105");
    EXPECT_EQ(shown[2], "108");
    EXPECT_EQ(shown[12], "137");
    EXPECT_EQ(shown.back(), "140");
    EXPECT_FALSE(counter.CorutineSetDelta());
}

TEST_F(CounterTest, ASecondCountCutsTheFirstShortAtItsEnd) {
    counter.SetDeltaNumber(0, 0.7f, 40, false);
    harness.Step(12);  // 0.2 s
    const int ticksBefore = ticks;
    // 0.1 s makes 2 + 1 = 3 steps of 10 / 2 = 5. With no delay the first step happens inside the
    // call, so 140 + 5 can be read without a frame in between. The jump to 140 raises no tick, or
    // the difference below would be 4.
    counter.SetDeltaNumber(0, 0.1f, 10, false);
    EXPECT_EQ(text.GetText(), "145") << "the first count jumped to 140 and the second took its first step from there";
    harness.Step(30);
    EXPECT_EQ(text.GetText(), "150");
    EXPECT_EQ(ticks - ticksBefore, 3) << "one tick per step of the second count";
}

TEST_F(CounterTest, APlusSignLeadsEveryValueAndNothingToCountIsOneStep) {
    counter.SetDeltaNumber(0.1f, 0.1f, 4, true);
    harness.Step(30);
    for (const std::string& value : shown) EXPECT_EQ(value[0], '+') << value;
    EXPECT_EQ(shown.back(), "+104");
    shown.clear();
    // The count takes its start from the text, so this replaces the earlier total. A zero delta
    // then ticks once and shows the same number.
    text.SetText("7");
    counter.SetDeltaNumber(0, 0.7f, 0, false);
    harness.Step(30);
    EXPECT_EQ(shown, std::vector<std::string>{"7"});
}

TEST(GlobalCounter, ShowsAndEndsOnTheStoredCurrency) {
    engine::testkit::Harness harness;
    packages::screens::testing::BuildScreens();
    auto* wrapper = engine::Find("LevelManager")->GetComponent<packages::screens::BaseGameWrapper>();
    wrapper->SetCurrencyAmount(250);
    engine::SceneObject& object = engine::ui::CreateUIObject("Text_Diamonds");
    // Kept inactive while it is put together, so that showsStoredCurrency is set before the
    // counter becomes active and fills in the text.
    object.SetActive(false);
    object.AddComponent<engine::ui::Text>("0");
    auto& counter = object.AddComponent<DynamicChangeableNumber>();
    counter.showsStoredCurrency = true;
    object.SetActive(true);
    EXPECT_EQ(counter.TextComponent()->GetText(), "250");
    // SetCurrencyAmount adds, so the store goes from 250 to 290. Counting by the given 35 alone
    // would stop at 285.
    wrapper->SetCurrencyAmount(40);
    counter.SetDeltaNumber(0, 0.3f, 35, false);  // told less than was added
    harness.Step(40);
    EXPECT_EQ(counter.TextComponent()->GetText(), "290") << "the count ends on what the store holds";
}

// The icon is an inactive template for the flights. Flying icons are parented to the canvas, not
// to the holder, so a canvas child count of 1 means that none are left.
struct FlightTest : ::testing::Test {
    engine::testkit::Harness harness;
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas");
    engine::SceneObject& holder = engine::ui::CreateUIObject("Flights", &canvas);
    engine::SceneObject& icon = engine::ui::CreateUIObject("DiamondIcon", &holder);
    packages::screens::DiamondFlightManager& flights = holder.AddComponent<packages::screens::DiamondFlightManager>();
    FlightTest() {
        canvas.AddComponent<engine::ui::Canvas>();
        icon.GetComponent<engine::ui::RectTransform>()->sizeDelta = {80, 80};
        icon.AddComponent<packages::screens::FlyingDiamond>()._StartSize = {1, 1};
        icon.SetActive(false);
        flights._diamondPrefab = &icon;
        flights._randomRadius = {300, 500};
        harness.Step();
    }
    std::vector<engine::Vec2> Positions() const {
        std::vector<engine::Vec2> out;
        for (const auto& diamond : flights.Prepared()) out.push_back(diamond->GetComponent<engine::ui::RectTransform>()->anchoredPosition);
        return out;
    }
};

TEST_F(FlightTest, AScatterGoesToTheRingAndKeepsTheIcons) {
    flights.SetDiamonds(6);
    EXPECT_EQ(&flights.IconParent(), &canvas) << "on top of everything: under the top-most parent";
    flights.RunDiamondsFromPoint({}, 0.3f, 0, false, 0, 0, 0);
    harness.Step(120);
    ASSERT_EQ(flights.Prepared().size(), 6u);
    for (const engine::Vec2 p : Positions()) {
        // The distance is measured from the canvas centre at zero. The slack of 5 allows for icons
        // that stop slightly short of their point.
        const float r = p.Length();
        EXPECT_GE(r, 300 - 5);
        EXPECT_LE(r, 500 + 5);
    }
}

TEST_F(FlightTest, AFlightToATargetArrivesAndDestroysItsIcons) {
    flights.SetDiamonds(4);
    flights.RunDiamondsFromPoint({200, 300, 0}, 0.2f, 0.1f, true, 0, 0, 0);
    // With the destroy flag set, the icons leave the prepared list during the call, before they
    // have flown. That is why the end of the flight is checked through the canvas children.
    EXPECT_TRUE(flights.Prepared().empty());
    harness.Step(240);
    EXPECT_EQ(canvas.ChildCount(), 1) << "only the flights' holder is left";
}

// The distance is 3, inside the arrival range, and the icon must stay at 100 without snapping to
// 103. The destroy flag is off so that its position can still be read afterwards.
TEST_F(FlightTest, AnIconWithinFourOfItsTargetArrivesWithoutMoving) {
    flights.SetDiamonds(1);
    flights.SetDiamondsPosition({100, 100, 0});
    flights.RunDiamondsFromPoint({103, 100, 0}, 0.5f, 0, false, 0, 0, 0);
    harness.Step(10);
    EXPECT_EQ(Positions().at(0), (engine::Vec2{100, 100}));
}

// The icons are not children of the holder, so switching it off would not hide them; the manager
// has to remove them itself.
TEST_F(FlightTest, DisablingTheManagerRemovesItsIcons) {
    flights.SetDiamonds(3);
    holder.SetActive(false);
    harness.Step();
    EXPECT_EQ(canvas.ChildCount(), 1);
}

}  // namespace
