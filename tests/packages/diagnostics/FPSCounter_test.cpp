/*
 * Feeds made-up frame times to the frame rate counter and checks the numbers and colours it sends
 * to its labels. A fake view hands the counter the frame time it asks for and records the labels
 * in the order they arrive. On each update the counter turns that time into a whole rate, puts it
 * into a ring of fixed size, and shows the highest, average and lowest of the ring, each in the
 * colour of the first band it reaches. A value with no band ends the update with an exception, so
 * the tests also look at what was shown and stored before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "packages/diagnostics/FPSCounterPresenterImpl.h"
#include "packages/diagnostics/FrameRate.h"

namespace {
using packages::diagnostics::FPSColor;
using packages::diagnostics::FPSCounterPresenterImpl;
using packages::diagnostics::FrameRateOf;

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kYellow{1, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
// The last number is the lowest rate a band covers, and the first band reached wins, so they run
// from high to low; with 30 in front, a rate of 58 would turn yellow. The band at 0 catches
// whatever is left.
const std::vector<FPSColor> kBands{{0, 1, 0, 1, 50}, {1, 1, 0, 1, 30}, {1, 0, 0, 1, 0}};

struct Label {
    std::string text;
    engine::Color color;
    bool operator==(const Label&) const = default;
};

// Records what the counter shows; each frame's time is set by the test.
struct FakeFPSView final : packages::diagnostics::FPSView {
    float deltaTime = 0.02f;
    int deactivations = 0;
    std::vector<std::pair<char, Label>> shown;  // 'h', 'a' or 'l'

    float UnscaledDeltaTime() const override { return deltaTime; }
    void Deactivate() override { ++deactivations; }
    void DisplayHighestFPSLabel(const std::string& fps, engine::Color color) override { shown.push_back({'h', {fps, color}}); }
    void DisplayAverageFPSLabel(const std::string& fps, engine::Color color) override { shown.push_back({'a', {fps, color}}); }
    void DisplayLowestFPSLabel(const std::string& fps, engine::Color color) override { shown.push_back({'l', {fps, color}}); }
    // Searches from the newest entry back. If that label was not shown, the result has an empty
    // text, which equals no expected rate and fails the comparison.
    Label Last(char which) const {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (it->first == which) return it->second;
        }
        return {};
    }
    // The time has to be set first, since the counter asks the view for it during Update.
    void Frame(FPSCounterPresenterImpl& counter, float seconds) {
        deltaTime = seconds;
        counter.Update();
    }
};

TEST(FrameRate, IsTheWholePartOfTheSinglePrecisionQuotient) {
    EXPECT_EQ(FrameRateOf(0.02f), 50);
    // The float nearest to 1/60 is slightly too large, so the quotient falls just short of 60 and
    // is cut to 59.
    EXPECT_EQ(FrameRateOf(1.0f / 60.0f), 59);
    EXPECT_EQ(FrameRateOf(0.1f), 10);
    EXPECT_EQ(FrameRateOf(2.0f), 0);
    // About 10^12 does not fit an int, and converting it directly would be undefined, so the rate
    // stops at the largest int.
    EXPECT_EQ(FrameRateOf(1e-12f), std::numeric_limits<int>::max());
    // Rejected instead of divided by.
    EXPECT_EQ(FrameRateOf(0.0f), std::nullopt);
    EXPECT_EQ(FrameRateOf(-0.01f), std::nullopt);
    // NaN compares false with everything, so a plain check for values of zero or less would let it
    // through.
    EXPECT_EQ(FrameRateOf(std::nanf("")), std::nullopt);
}

TEST(FPSCounter, LabelsAreColouredByTheFirstBandTheyReach) {
    FakeFPSView view;
    // After the view come the number of frames kept, the clicks that hide the panel, and the
    // bands.
    FPSCounterPresenterImpl counter(&view, 4, 3, kBands);
    // The halves keep each rate well away from a whole number, where float rounding could tip it.
    // The rates are 58, 12, 55 and 55; their sum of 180 over four frames gives the average of 45.
    for (const float seconds : {1 / 58.5f, 1 / 12.5f, 1 / 55.5f, 1 / 55.5f}) view.Frame(counter, seconds);
    EXPECT_EQ(counter.HighestFPS(), 58);
    EXPECT_EQ(counter.AverageFPS(), 45);
    EXPECT_EQ(counter.LowestFPS(), 12);
    EXPECT_EQ(view.Last('h'), (Label{"58", kGreen}));
    EXPECT_EQ(view.Last('a'), (Label{"45", kYellow}));
    EXPECT_EQ(view.Last('l'), (Label{"12", kRed}));
    // Highest first, then average, then lowest.
    ASSERT_GE(view.shown.size(), 3u);
    const auto n = view.shown.size();
    EXPECT_EQ(std::string({view.shown[n - 3].first, view.shown[n - 2].first, view.shown[n - 1].first}), "hal");
}

TEST(FPSCounter, UnwrittenEntriesCountAsZeroUntilTheBufferIsFull) {
    FakeFPSView view;
    FPSCounterPresenterImpl counter(&view, 3, 3, kBands);
    // The ring now holds 50, 0 and 0, so the lowest stays 0 until the third frame has overwritten
    // the last empty entry.
    view.Frame(counter, 0.02f);
    EXPECT_EQ(counter.LowestFPS(), 0);
    EXPECT_EQ(counter.AverageFPS(), 16);  // 50 / 3, truncated
    view.Frame(counter, 0.02f);
    EXPECT_EQ(counter.LowestFPS(), 0);
    view.Frame(counter, 0.02f);
    EXPECT_EQ(counter.LowestFPS(), 50);
    // The ring wraps: the oldest entry is replaced.
    view.Frame(counter, 0.04f);
    EXPECT_EQ(counter.LowestFPS(), 25);
    EXPECT_EQ(counter.HighestFPS(), 50);
}

TEST(FPSCounter, ValuesOutsideTwoDigitsAreClampedOnTheLabels) {
    FakeFPSView view;
    // With room for one frame, each new rate replaces the last, and highest, average and lowest
    // are the same value.
    FPSCounterPresenterImpl counter(&view, 1, 3, kBands);
    view.Frame(counter, 1 / 240.0f);
    // The clamp applies to the text alone; the counter itself keeps the real rate.
    EXPECT_GT(counter.HighestFPS(), 99);
    EXPECT_EQ(view.Last('h').text, "99");
    view.Frame(counter, 3.0f);
    EXPECT_EQ(view.Last('l').text, "00");
    EXPECT_EQ(FPSCounterPresenterImpl::StringsFrom00To99()[7], "07");
    EXPECT_EQ(FPSCounterPresenterImpl::StringsFrom00To99()[99], "99");
}

TEST(FPSCounter, AValueWithoutABandFailsAfterTheLabelsBeforeItAndTheCounterGoesOn) {
    FakeFPSView view;
    FPSCounterPresenterImpl counter(&view, 2, 3, {{0, 1, 0, 1, 50}, {1, 1, 0, 1, 30}});
    // The average of 50 and 0 is 25, below the last band's 30, so this update already stops at the
    // average.
    EXPECT_THROW(view.Frame(counter, 1 / 50.5f), std::invalid_argument);  // 50 and an unwritten 0
    view.Frame(counter, 1 / 40.5f);  // 50 and 40: every value has a band
    EXPECT_EQ(view.Last('l'), (Label{"40", kYellow}));
    // Emptied so that what follows counts just the labels of the failing frame.
    view.shown.clear();
    try {
        view.Frame(counter, 1 / 20.5f);  // 40 and 20: the lowest has none
        FAIL() << "expected the lowest value to find no band";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Incorrect lowest FPS color state");
    }
    ASSERT_EQ(view.shown.size(), 2u);
    EXPECT_EQ(view.shown[0], (std::pair<char, Label>{'h', {"40", kYellow}}));
    // The average of 40 and 20 is exactly 30 and still gets the band that starts at 30, so the
    // limit is inclusive.
    EXPECT_EQ(view.shown[1], (std::pair<char, Label>{'a', {"30", kYellow}}));
    // This rate replaces the 40, not the 20, which shows that the failed frame was stored and the
    // ring moved on. The next frame then overwrites the 20.
    EXPECT_THROW(view.Frame(counter, 1 / 45.5f), std::invalid_argument);  // 20 and 45: still none for 20
    view.shown.clear();
    EXPECT_NO_THROW(view.Frame(counter, 1 / 45.5f));  // 45 and 45
    EXPECT_EQ(view.shown.size(), 3u);
}

TEST(FPSCounter, HighestAndAverageFailuresHaveTheirOwnMessages) {
    FakeFPSView view;
    FPSCounterPresenterImpl none(&view, 1, 3, {});
    try {
        view.Frame(none, 0.02f);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Incorrect highest FPS color state");
    }
    EXPECT_TRUE(view.shown.empty());
    // A single band from 40 lets the highest through but not the average, so one label is out
    // before the exception.
    FPSCounterPresenterImpl onlyHigh(&view, 2, 3, {{1, 1, 1, 1, 40}});
    try {
        view.Frame(onlyHigh, 0.02f);  // highest 50, average 25
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Incorrect average FPS color state");
    }
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0].first, 'h');
}

TEST(FPSCounter, AFrameTimeOfZeroIsSkipped) {
    FakeFPSView view;
    FPSCounterPresenterImpl counter(&view, 2, 3, kBands);
    view.Frame(counter, 0.02f);
    view.Frame(counter, 0.02f);
    const auto shownBefore = view.shown.size();
    // Were it stored as a rate of 0, the lowest would drop to 0 and the average to 25; the labels
    // are not sent again either.
    view.Frame(counter, 0.0f);
    EXPECT_EQ(view.shown.size(), shownBefore);
    EXPECT_EQ(counter.LowestFPS(), 50);
    EXPECT_EQ(counter.AverageFPS(), 50);
}

TEST(FPSCounter, RejectsAMissingViewAndFrameRangesOutsideOneToNinetyNine) {
    FakeFPSView view;
    EXPECT_THROW(FPSCounterPresenterImpl(nullptr, 10, 3, kBands), std::invalid_argument);
    // Includes the nearest value beyond each end; 1 and 99 themselves are accepted below.
    for (const int range : {0, -1, 100}) {
        try {
            FPSCounterPresenterImpl counter(&view, range, 3, kBands);
            ADD_FAILURE() << range;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Frame range must be from 1 to 99") << range;
        }
    }
    EXPECT_NO_THROW(FPSCounterPresenterImpl(&view, 1, 3, kBands));
    EXPECT_NO_THROW(FPSCounterPresenterImpl(&view, 99, 3, kBands));
}

TEST(FPSCounter, TheConfiguredClickHidesThePanelOnce) {
    FakeFPSView view;
    FPSCounterPresenterImpl counter(&view, 10, 3, kBands);
    counter.OnClick();
    counter.OnClick();
    EXPECT_EQ(view.deactivations, 0);
    // The third click reaches the configured number. The fourth goes past it and must not hide the
    // panel a second time.
    counter.OnClick();
    EXPECT_EQ(view.deactivations, 1);
    counter.OnClick();
    EXPECT_EQ(view.deactivations, 1);
}

}  // namespace
