/*
 * Checks the frame-rate measuring service at two levels. The first tests drive FpsDataSourceImpl
 * by hand through a fake view that supplies settings and frame times, so windows, averages and the
 * delay before recording can be worked out on paper. The FpsPanel tests then put the real
 * component on a tagged scene object, let a harness run its frames, and look the service up
 * through the factories. Misuse that ends the process is covered by death tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "packages/diagnostics/FpsDataSourceComponent.h"
#include "packages/diagnostics/FpsDataSourceImpl.h"
#include "packages/diagnostics/FpsFactory.h"
#include "tests/support/LogCapture.h"

namespace {
using packages::diagnostics::FpsDataSourceComponent;
using packages::diagnostics::FpsDataSourceImpl;

engine::Routine Nothing() { co_return; }

// Settings and frame times chosen by the test; routines are only counted.
struct FakeSourceView final : packages::diagnostics::FpsDataSourceView {
    // These defaults stand behind the expected numbers below: a window is four frames, its two
    // slowest rates are kept, and a rate under 30 counts as a bad frame.
    int lowestCount = 2;
    int threshold = 30;
    int delay = 3;
    int range = 4;
    bool recording = false;
    float deltaTime = 0.02f;
    // Tells whether another wait was requested. The routines are never run, so a test ends each
    // wait itself by calling OnWaitRoutineEnded.
    int routinesSent = 0;

    int LowestFpsCount() const override { return lowestCount; }
    int ThresholdFpsValue() const override { return threshold; }
    int FrameCountDelayValueOnResume() const override { return delay; }
    int FrameRange() const override { return range; }
    bool BadFramesRecordingEnabled() const override { return recording; }
    float UnscaledDeltaTime() const override { return deltaTime; }
    engine::Routine WaitForFrameRoutine() override { return Nothing(); }
    void SendRoutine(engine::Routine) override { ++routinesSent; }
    void ChangeBadFpsRecordingState(bool enabled) override { recording = enabled; }
    void ChangeLowestFpsCountValue(int value) override { lowestCount = value; }

    void Frames(FpsDataSourceImpl& source, std::initializer_list<int> rates) {
        for (const int fps : rates) {
            // The extra half keeps the rate away from a whole number, so float rounding cannot
            // push it down to the next integer. For 30 the time is 1 / 30.5, about 0.0328 s, which
            // reads back as 30.5 and counts as 30.
            deltaTime = 1.0f / (static_cast<float>(fps) + 0.5f);
            source.Update();
        }
    }
};

TEST(FpsDataSource, AveragesAllFramesAndTheSlowestOfEachWindow) {
    FakeSourceView view;
    FpsDataSourceImpl source(view);
    EXPECT_EQ(source.AverageFps(), 0);
    EXPECT_EQ(source.LowestAverageFps(), 0);
    view.Frames(source, {70, 20, 50});
    EXPECT_EQ(source.AverageFps(), 0);  // no window completed yet
    view.Frames(source, {30});
    EXPECT_EQ(source.AverageFps(), 42);        // 170 / 4
    EXPECT_EQ(source.LowestAverageFps(), 25);  // 20 and 30
    view.Frames(source, {60, 60, 60, 60});
    EXPECT_EQ(source.AverageFps(), 51);  // 410 / 8
    EXPECT_EQ(source.LowestAverageFps(), 42);  // (20 + 30 + 60 + 60) / 4
}

// The first window runs with recording off and leaves no trace. In the second, 29 and 12 are below
// the threshold of 30 but 30 itself is not, giving two drops; the 20 in the third makes it three.
TEST(FpsDataSource, BadFramesAndTheLowestRateCountOnlyWhileRecording) {
    FakeSourceView view;
    FpsDataSourceImpl source(view);
    view.Frames(source, {10, 10, 10, 10});
    EXPECT_EQ(source.FramesDropCount(), 0);
    EXPECT_EQ(source.LowestFps(), FpsDataSourceImpl::Undefined);
    view.recording = true;
    view.Frames(source, {29, 30, 12, 45});
    EXPECT_EQ(source.FramesDropCount(), 2);
    EXPECT_EQ(source.LowestFps(), 12);
    view.Frames(source, {20, 40, 40, 40});
    EXPECT_EQ(source.FramesDropCount(), 3);
    EXPECT_EQ(source.LowestFps(), 12);  // never goes back up
}

// The first bracket holds windows averaging 60 and 40, hence 50. Starting again must clear that
// sum, or the last bracket would mix in the earlier windows; 121 / 4 is 30.25 and gives 30.
TEST(FpsDataSource, IdleMeasuringAveragesTheWindowsInsideTheBracket) {
    FakeSourceView view;
    FpsDataSourceImpl source(view);
    source.StartIdleMeasuring();
    EXPECT_EQ(source.StopIdleMeasuring(), FpsDataSourceImpl::Undefined);  // no window completed

    source.StartIdleMeasuring();
    view.Frames(source, {60, 60, 60, 60});
    view.Frames(source, {40, 40, 40, 40});
    EXPECT_EQ(source.StopIdleMeasuring(), 50);
    view.Frames(source, {10, 10, 10, 10});  // outside the bracket: not counted
    source.StartIdleMeasuring();
    view.Frames(source, {30, 30, 30, 31});
    EXPECT_EQ(source.StopIdleMeasuring(), 30);
}

TEST(FpsDataSource, IdleMeasuringMayBeBracketedFromAnotherThread) {
    FakeSourceView view;
    FpsDataSourceImpl source(view);
    // Each thread is joined at once, so the calls come from other threads but never overlap with
    // Update.
    std::thread([&] { source.StartIdleMeasuring(); }).join();
    // Fifty frames make twelve full windows and two spare frames; the equal rates keep the result
    // at 45.
    for (int i = 0; i < 50; ++i) view.Frames(source, {45});
    int result = 0;
    std::thread([&] { result = source.StopIdleMeasuring(); }).join();
    EXPECT_EQ(result, 45);
}

TEST(FpsDataSource, AFrameTimeOfZeroIsSkipped) {
    FakeSourceView view;
    FpsDataSourceImpl source(view);
    view.Frames(source, {50, 50, 50});
    // A zero time has no finite rate. Had it counted as a frame, it would have completed the
    // window of four.
    view.deltaTime = 0;
    source.Update();
    EXPECT_EQ(source.AverageFps(), 0);  // the window is still one frame short
    view.Frames(source, {50});
    EXPECT_EQ(source.AverageFps(), 50);
}

TEST(FpsDataSource, AFrameRangeBelowOneIsRejected) {
    FakeSourceView view;
    view.range = 0;
    EXPECT_THROW(FpsDataSourceImpl{view}, std::invalid_argument);
    view.range = -3;
    EXPECT_THROW(FpsDataSourceImpl{view}, std::invalid_argument);
}

TEST(FpsDataSource, RecordingStartsAfterTheDelayedFrames) {
    FakeSourceView view;
    FpsDataSourceImpl source(view);
    source.OnStart();
    source.OnStart();  // one wait at a time
    EXPECT_EQ(view.routinesSent, 1);
    // With a delay of 3, the first two ended waits each send another routine and the third
    // switches recording on, so three routines are sent in all.
    source.OnWaitRoutineEnded();
    source.OnWaitRoutineEnded();
    EXPECT_FALSE(view.recording);
    source.OnWaitRoutineEnded();
    EXPECT_TRUE(view.recording);
    EXPECT_EQ(view.routinesSent, 3);
    source.PauseChanged(true);
    EXPECT_FALSE(view.recording);
    source.FocusChanged(false);
    EXPECT_EQ(view.routinesSent, 3);
    // Regaining focus starts a new wait, while losing it sends nothing.
    source.FocusChanged(true);
    EXPECT_EQ(view.routinesSent, 4);
}

TEST(FpsDataSource, TheInteractorReadsAndWritesTheViewsLowestCount) {
    FakeSourceView view;
    FpsDataSourceImpl source(view);
    EXPECT_EQ(source.LowestFpsCountValue(), 2);
    source.SetLowestFpsCountValue(7);
    EXPECT_EQ(view.lowestCount, 7);
}

TEST(FpsDataSourceDeathTest, UnbalancedIdleMeasuringIsFatal) {
    // The threadsafe style runs the test binary anew for the child process instead of only
    // forking, which matters when threads may already exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            FakeSourceView view;
            FpsDataSourceImpl source(view);
            source.StartIdleMeasuring();
            source.StartIdleMeasuring();
        },
        ::testing::ExitedWithCode(engine::Application::kFatalExitCode), "FPS are already being measured");
    EXPECT_EXIT(
        {
            FakeSourceView view;
            FpsDataSourceImpl source(view);
            source.StopIdleMeasuring();
        },
        ::testing::ExitedWithCode(engine::Application::kFatalExitCode), "Nothing was being measured");
}

class FpsPanel : public ::testing::Test {
protected:
    FpsDataSourceComponent& Panel(int frameRange = 6, int delay = 4) {
        // The factories find the panel by its tag, so the tag must be set before they are used.
        auto& panel = engine::CreateObject("FPS");
        panel.SetTag(packages::diagnostics::FpsFactory::PanelTag);
        return panel.AddComponent<FpsDataSourceComponent>(2, delay, 30, frameRange);
    }
    // A frame of 0.02 s makes the expected rate 50.
    engine::testkit::Harness harness{{.frameDelta = 0.02f}};
};

TEST_F(FpsPanel, MeasuresHeadlessFramesAndStartsRecordingAfterTheDelay) {
    auto& panel = Panel();
    harness.Step(4);  // Start, then three of the four delayed frames
    EXPECT_FALSE(panel.BadFramesRecordingEnabled());
    EXPECT_EQ(panel.FpsDataSourcePresenter->AverageFps(), 0);
    harness.Step(1);
    EXPECT_TRUE(panel.BadFramesRecordingEnabled());
    EXPECT_EQ(panel.FpsDataSourcePresenter->LowestFps(), FpsDataSourceImpl::Undefined);
    harness.Step(1);  // the sixth frame completes the first window
    EXPECT_EQ(panel.FpsDataSourcePresenter->AverageFps(), 50);
    // The lowest rate is 50 although no frame fell below 30: it does not depend on the threshold.
    EXPECT_EQ(panel.FpsDataSourcePresenter->LowestFps(), 50);

    harness.Pause(true);
    EXPECT_FALSE(panel.BadFramesRecordingEnabled());
    harness.Pause(false);
    harness.Focus(false);
    // Resuming and regaining focus both ask for a wait before the next frame. They must share one,
    // or two routines would use up the delay of four in half the frames.
    harness.Focus(true);
    harness.Step(3);
    EXPECT_FALSE(panel.BadFramesRecordingEnabled());
    harness.Step(1);
    EXPECT_TRUE(panel.BadFramesRecordingEnabled());
}

TEST_F(FpsPanel, TheFactoriesReturnTheSameService) {
    auto& panel = Panel();
    const auto source = packages::diagnostics::FpsDataSourceFactory::Create();
    const auto interactor = packages::diagnostics::FpsDataSourceInteractorFactory::Create();
    ASSERT_TRUE(source && interactor);
    // The cast compares addresses as the same base type, since a base part may lie at another
    // address than the whole object.
    EXPECT_EQ(source.get(), static_cast<packages::diagnostics::FpsDataSource*>(panel.FpsDataSourcePresenter.get()));
    interactor->SetLowestFpsCountValue(9);
    EXPECT_EQ(panel.lowestFpsCountValue, 9);
}

TEST_F(FpsPanel, APanelWithAFrameRangeOfZeroLogsAndMeasuresNothing) {
    // Capturing starts before the panel exists, so the error is caught whether it is logged on
    // creation or in a later frame.
    tests::LogCapture log;
    auto& panel = Panel(0);
    harness.Step(20);
    EXPECT_EQ(panel.FpsDataSourcePresenter, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Frame range must be at least 1"));
    // The component is there but has no service, so the factory gives null instead of ending the
    // process.
    EXPECT_EQ(packages::diagnostics::FpsDataSourceFactory::Create(), nullptr);
}

TEST(FpsPanelDeathTest, TheFactoryNeedsThePanelAndItsComponent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::testkit::Harness harness;
            packages::diagnostics::FpsDataSourceFactory::Create();
        },
        ::testing::ExitedWithCode(engine::Application::kFatalExitCode), "FPSPanel is not found on current scene\\.");
    EXPECT_EXIT(
        {
            engine::testkit::Harness harness;
            engine::CreateObject("FPS").SetTag("FPSPanel");
            packages::diagnostics::FpsDataSourceFactory::Create();
        },
        ::testing::ExitedWithCode(engine::Application::kFatalExitCode), "FpsDataSourceComponent is not found on FPSPanel\\.");
}

}  // namespace
