/*
 * Checks when coroutine routines run, wait and end. Runner supplies small routines that write to
 * its log or count ticks, and the fixture advances the world a chosen number of frames between
 * checks. A routine runs inside StartRoutine up to its first wait, and later frames resume it once
 * that wait is met. It ends by finishing, by being stopped, by throwing, or when its object is
 * deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "tests/support/LogCapture.h"

namespace {

struct Runner : engine::Behaviour {
    std::vector<std::string> log;
    // The label is taken by value, so the coroutine owns it and can log it after the wait, when
    // the caller's argument is gone.
    engine::Routine Waits(engine::WaitAwaiter wait, std::string label) {
        log.push_back("begin");
        co_await std::move(wait);
        log.push_back(label);
    }
    engine::Routine Inner() {
        log.push_back("inner");
        co_await engine::NextFrame();
        log.push_back("inner done");
    }
    engine::Routine Outer() {
        co_await Inner();
        log.push_back("outer done");
    }
    // Never finishes by itself. The counter behind the pointer must stay alive for as long as the
    // routine can be resumed.
    engine::Routine Forever(int* ticks) {
        while (true) {
            ++*ticks;
            co_await engine::NextFrame();
        }
    }
    engine::Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("routine failed");
    }
};

struct RoutinesTest : ::testing::Test {
    engine::World world;
    // Members are initialised in declaration order, so the world exists before this object is
    // created. The reference must not be used once the object has been destroyed.
    Runner& runner = engine::CreateObject("Runner").AddComponent<Runner>();
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.AdvanceFrame(dt);
    }
};

TEST_F(RoutinesTest, RunsAtOnceUntilTheFirstWait) {
    runner.StartRoutine(runner.Waits(engine::NextFrame(), "next"));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"}));
    Frames(1);
    EXPECT_EQ(runner.log.back(), "next");
}

TEST_F(RoutinesTest, ScaledSecondsResumeOnTheFirstFrameAtOrAfterTheTime) {
    runner.StartRoutine(runner.Waits(engine::Seconds(0.5), "half"));
    // 29 frames make 0.483 s; the thirtieth reaches 0.5 s and resumes the routine in that same
    // frame.
    Frames(29);
    EXPECT_EQ(runner.log.size(), 1u);
    Frames(1);
    EXPECT_EQ(runner.log.back(), "half");
}

TEST_F(RoutinesTest, ScaledSecondsStandStillAtTimeScaleZeroButUnscaledGoOn) {
    engine::Time::SetTimeScale(0);
    runner.StartRoutine(runner.Waits(engine::Seconds(0.1), "scaled"));
    runner.StartRoutine(runner.Waits(engine::UnscaledSeconds(0.1), "unscaled"));
    // Ten frames are 0.167 s of real time, past the 0.1 s wait, while the scaled clock has not
    // moved.
    Frames(10);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin", "begin", "unscaled"}));
}

TEST_F(RoutinesTest, FixedStepWaitsForAPhysicsStep) {
    runner.StartRoutine(runner.Waits(engine::NextFixedStep(), "stepped"));
    Frames(1, 0.01f);  // no step due yet
    EXPECT_EQ(runner.log.size(), 1u);
    // The two frames add up: 0.01 + 0.01 = 0.02 s, one physics step.
    Frames(1, 0.01f);
    EXPECT_EQ(runner.log.back(), "stepped");
}

TEST_F(RoutinesTest, ConditionsAreTestedEachFrame) {
    bool flag = false;
    runner.StartRoutine(runner.Waits(engine::Until([&] { return flag; }), "until"));
    runner.StartRoutine(runner.Waits(engine::While([&] { return !flag; }), "while"));
    Frames(3);
    EXPECT_EQ(runner.log.size(), 2u);
    flag = true;
    // Both conditions turn on the same flag, so both routines resume in this frame, in the order
    // they were started.
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin", "begin", "until", "while"}));
}

TEST_F(RoutinesTest, NestedRoutinesRunInsideTheCaller) {
    runner.StartRoutine(runner.Outer());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"inner"}));
    // One frame finishes the inner routine and the outer one goes on at once, without waiting for
    // another frame.
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST_F(RoutinesTest, StopByHandleAndStopAll) {
    int a = 0, b = 0;
    const auto ha = runner.StartRoutine(runner.Forever(&a));
    runner.StartRoutine(runner.Forever(&b));
    Frames(2);
    runner.StopRoutine(ha);
    Frames(2);
    // One tick on starting plus two frames gives 3 before the stop. The other routine runs two
    // frames more and reaches 5.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    runner.StopAllRoutines();
    Frames(2);
    EXPECT_EQ(b, 5);
}

TEST_F(RoutinesTest, SurviveDisablingButEndOnDeactivationAndDestruction) {
    int ticks = 0;
    runner.StartRoutine(runner.Forever(&ticks));
    runner.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 3) << "a disabled component keeps its routines";
    runner.Object().SetActive(false);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    // Reactivating the object does not bring the ended routine back, so a new one is started with
    // its own counter.
    runner.Object().SetActive(true);
    int other = 0;
    runner.StartRoutine(runner.Forever(&other));
    engine::Destroy(runner.Object());
    Frames(3);
    // One tick on starting and one in the next frame, at whose end the deferred destroy removes
    // the object and its routine.
    EXPECT_EQ(other, 2);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutinesTest, ARoutineOnAnInactiveObjectDoesNotStart) {
    tests::LogCapture log;
    runner.Object().SetActive(false);
    int ticks = 0;
    EXPECT_FALSE(runner.StartRoutine(runner.Forever(&ticks)));
    // Not even the part before the first wait has run, unlike a routine started on an active
    // object.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "inactive"));
}

TEST_F(RoutinesTest, ExceptionsEndTheRoutineWithALoggedError) {
    tests::LogCapture log;
    const auto h = runner.StartRoutine(runner.Throws());
    Frames(2);
    EXPECT_FALSE(world.Routines().IsRunning(h));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "routine failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Runner"));
}

}  // namespace
