/*
 * Checks when the service clock runs posted callbacks: never inside Post, but on a later step,
 * ordered by due time and then by posting order. The callbacks append to a list, which the tests
 * compare after each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "platform/clock/ServiceClock.h"

namespace {
using platform::ServiceClock;

TEST(ServiceClock, AnswersAfterTheCallInDueOrderAndOnUnscaledTime) {
    engine::testkit::Harness harness;
    engine::Time::SetTimeScale(0);  // a paused game still hears from its services
    std::vector<std::string> heard;
    auto& clock = ServiceClock::Get();
    clock.Post(0.5, [&] { heard.push_back("late"); });
    // The callback posted from inside this one waits for the next step even with no delay, so an
    // answer that keeps posting cannot hold up a frame.
    clock.Post(0, [&] {
        heard.push_back("now");
        clock.Post(0, [&] { heard.push_back("posted while answering"); });
    });
    clock.Post(0, [&] { heard.push_back("now, second"); });
    EXPECT_TRUE(heard.empty());

    harness.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"now", "now, second"}));
    harness.Step();
    EXPECT_EQ(heard.back(), "posted while answering");
    // With the two steps before, this makes 32, just past the 30 that 0.5 s takes.
    harness.Step(30);
    EXPECT_EQ(heard.back(), "late");
    EXPECT_EQ(clock.PendingCount(), 0u);
    engine::Time::SetTimeScale(1);
}

TEST(ServiceClock, AFailingAnswerDoesNotStopTheOthers) {
    engine::testkit::Harness harness;
    int answered = 0;
    ServiceClock::Get().Post(0, [] { throw std::runtime_error("service fault"); });
    ServiceClock::Get().Post(0, [&] { ++answered; });
    harness.Step();
    EXPECT_EQ(answered, 1);
}

}  // namespace
