/*
 * Checks that LogAndCrash writes its message and ends the process with the fatal status, and that
 * creating FPSSettings sets the target frame rate.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/TestHarness.h"
#include "engine/core/Application.h"
#include "packages/diagnostics/FPSSettings.h"
#include "packages/diagnostics/Utils.h"

namespace {
using packages::diagnostics::Utils;

TEST(UtilsDeathTest, LogAndCrashLogsTheMessageAndEndsWithAFailureStatus) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Utils::LogAndCrash("GameManager is not found"),
                ::testing::ExitedWithCode(engine::Application::kFatalExitCode), "GameManager is not found");
    EXPECT_EXIT(Utils::LogAndCrash(""), ::testing::ExitedWithCode(engine::Application::kFatalExitCode), "Unknown error");
    // The cast selects the exception overload; a null pointer there gives the same text as an
    // empty message.
    EXPECT_EXIT(Utils::LogAndCrash(static_cast<const std::exception*>(nullptr)),
                ::testing::ExitedWithCode(engine::Application::kFatalExitCode), "Unknown error");
    const std::runtime_error error("index out of range");
    EXPECT_EXIT(Utils::LogAndCrash(&error), ::testing::ExitedWithCode(engine::Application::kFatalExitCode),
                "index out of range");
}

TEST(FPSSettings, SetsTheTargetFrameRateWhenCreated) {
    engine::testkit::Harness harness;
    // Starting from 30 proves that the 60 comes from the component and not from a value already in
    // place.
    engine::Time::SetTargetFrameRate(30);
    engine::CreateObject("FPS").AddComponent<packages::diagnostics::FPSSettings>();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}
}  // namespace
