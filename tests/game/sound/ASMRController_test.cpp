/*
 * Checks the feedback component that plays cut and crystal sounds and drives the haptics. Stepping
 * the harness is the clock: bursts of calls are thrown at the component, frames pass, and the
 * audio source or the recorded haptics show which calls got through. Continuous haptics take one
 * of two paths, a single long buzz started from a worker thread on an eligible device, or light
 * taps spread over frames elsewhere. Tests on the worker path join the worker before they read the
 * outcome.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "game/sound/ASMRController.h"
#include "tests/game/sound/SoundScene.h"

namespace {

using game::sound::ASMRController;
using platform::HapticKind;

ASMRController& Feedback(tests::SoundScene& scene) { return *scene.rig.asmrController->GetComponent<ASMRController>(); }
engine::AudioSource& Source(tests::SoundScene& scene) {
    return *scene.rig.asmrController->GetComponent<engine::AudioSource>();
}

TEST(ASMRCutSound, ABurstWithinThirtyMillisecondsPlaysOnce) {
    tests::SoundScene scene;
    auto& feedback = Feedback(scene);
    scene.harness.Step(1);
    feedback.PlayCutSound();
    EXPECT_TRUE(Source(scene).IsPlaying());
    const float pitch = Source(scene).Pitch();
    EXPECT_GE(pitch, 0.5f);
    EXPECT_LE(pitch, 2.5f);
    // Stopped by hand, so that a playing source later on can only mean that a new call got
    // through.
    Source(scene).Stop();
    feedback.PlayCutSound();
    // The crystal sound is refused too, because it shares the throttle with the cut sound.
    feedback.PlayCristallSound();
    EXPECT_FALSE(Source(scene).IsPlaying());
    scene.harness.Step(2);  // 33 ms
    feedback.PlayCristallSound();
    EXPECT_TRUE(Source(scene).IsPlaying());
    // The crystal sound sets its own pitch, whatever the cut sound left on the shared source.
    EXPECT_FLOAT_EQ(Source(scene).Pitch(), 1.0f);
}

TEST(ASMRCutSound, SoundOffKeepsSilentAndDoesNotRestartTheThrottle) {
    tests::SoundScene scene;
    auto& feedback = Feedback(scene);
    scene.harness.Step(1);
    scene.Settings().SetSoundSettings(false);
    feedback.PlayCutSound();
    EXPECT_FALSE(Source(scene).IsPlaying());
    scene.Settings().SetSoundSettings(true);
    // Same frame as the silent call, so it would be refused if that call had counted.
    feedback.PlayCutSound();
    EXPECT_TRUE(Source(scene).IsPlaying()) << "the silent call left the throttle open";
}

TEST(ASMRHaptic, ABurstWithinFiftyMillisecondsTapsOnceAndHapticsOffTapsNever) {
    tests::SoundScene scene;
    auto& feedback = Feedback(scene);
    scene.harness.Step(1);
    feedback.PlayHaptic();
    feedback.PlayHaptic();
    // About 33 ms after the first tap, so the next call is refused. It must not restart the wait:
    // the last call comes at about 67 ms, only 33 ms after this one, and still has to tap.
    scene.harness.Step(2);
    feedback.PlayHaptic();
    EXPECT_EQ(tests::Felt(HapticKind::Selection), 1);
    scene.harness.Step(2);
    scene.Settings().SetHapticSettings(false);
    feedback.PlayHaptic();
    EXPECT_EQ(tests::Felt(HapticKind::Selection), 1);
    scene.Settings().SetHapticSettings(true);
    feedback.PlayHaptic();
    EXPECT_EQ(tests::Felt(HapticKind::Selection), 2);
}

// The stored skip value, the frames stepped after the start, and the taps expected by then. With a
// skip of 3, taps fall on frames 3, 6 and 9, so nine frames give three and two frames give none.
// Zero and negative values act as 1, a tap on each frame.
struct SkipCase {
    int configured;
    int frames;
    int taps;
};

class ASMRImitation : public ::testing::TestWithParam<SkipCase> {};

TEST_P(ASMRImitation, TapsLightlyEveryFewFramesUntilStopped) {
    const SkipCase c = GetParam();
    tests::SoundScene scene([&] { engine::Preferences::SetInt("haptic_frames_skip", c.configured); });
    auto& feedback = Feedback(scene);
    scene.harness.Step(1);
    feedback.PlayContinuousHaptic();
    EXPECT_TRUE(feedback.ContinuousHapticRunning());
    feedback.PlayContinuousHaptic();  // already running: no second routine
    scene.harness.Step(c.frames);
    EXPECT_EQ(tests::Felt(HapticKind::LightImpact), c.taps);
    feedback.StopContinuousHaptic();
    // Long enough for a routine that was still running to add a tap, even with the largest skip in
    // the table.
    scene.harness.Step(10);
    EXPECT_EQ(tests::Felt(HapticKind::LightImpact), c.taps);
    EXPECT_EQ(tests::Felt(HapticKind::Continuous), 0) << "this device has no continuous haptics";
}

// Frames after the start: the first tap falls on frame `skip`.
INSTANTIATE_TEST_SUITE_P(Skips, ASMRImitation,
                         ::testing::Values(SkipCase{3, 9, 3}, SkipCase{3, 2, 0}, SkipCase{1, 5, 5},
                                           SkipCase{0, 5, 5}, SkipCase{-4, 5, 5}));

TEST(ASMRContinuous, StopBeforeAnyStartOnlyClearsTheFlag) {
    tests::SoundScene scene;
    auto& feedback = Feedback(scene);
    feedback.StopContinuousHaptic();
    scene.harness.Step(5);
    EXPECT_FALSE(feedback.ContinuousHapticRunning());
    EXPECT_TRUE(platform::Haptics::Get().Felt().empty());
}

TEST(ASMRContinuous, AnEligibleDeviceBuzzesOnceFromAWorkerForManyStarts) {
    tests::SoundScene scene;
    auto& feedback = Feedback(scene);
    scene.harness.Step(1);
    feedback.SetDeviceContinuousHapticEligible(true);
    for (int i = 0; i < 5; ++i) {
        feedback.PlayContinuousHaptic();
        // Waits for the worker in each round, so no thread is still adding to the record when it
        // is read below.
        feedback.JoinWorker();
    }
    EXPECT_TRUE(feedback.ContinuousHapticRunning());
    const auto felt = platform::Haptics::Get().Felt();
    ASSERT_EQ(felt.size(), 1u);
    EXPECT_EQ(felt[0].kind, HapticKind::Continuous);
    EXPECT_FLOAT_EQ(felt[0].intensity, 0.36f);
    EXPECT_FLOAT_EQ(felt[0].sharpness, 0.16f);
    EXPECT_FLOAT_EQ(felt[0].duration, 20.0f);
    feedback.StopContinuousHaptic();
    EXPECT_EQ(platform::Haptics::Get().ContinuousStops(), 1);
}

TEST(ASMRContinuous, AStopThatComesBeforeTheWorkerRunsStillStops) {
    tests::SoundScene scene;
    auto& feedback = Feedback(scene);
    scene.harness.Step(1);
    feedback.SetDeviceContinuousHapticEligible(true);
    // Whether the worker or the stop comes first depends on thread scheduling, so many rounds give
    // both orders a chance. In either case the flag must end up cleared.
    for (int i = 0; i < 50; ++i) {
        feedback.PlayContinuousHaptic();
        feedback.StopContinuousHaptic();
        feedback.JoinWorker();
        ASSERT_FALSE(feedback.ContinuousHapticRunning()) << "round " << i;
    }
}

TEST(ASMRContinuous, SwitchedOffByConfigurationAnEligibleDeviceImitates) {
    tests::SoundScene scene([] { engine::Preferences::SetInt("continuous_haptic_enabled", 0); });
    auto& feedback = Feedback(scene);
    scene.harness.Step(1);
    feedback.SetDeviceContinuousHapticEligible(true);
    feedback.PlayContinuousHaptic();
    feedback.JoinWorker();
    // No skip is stored here; two taps in six frames match a skip of 3.
    scene.harness.Step(6);
    EXPECT_EQ(tests::Felt(HapticKind::Continuous), 0);
    EXPECT_EQ(tests::Felt(HapticKind::LightImpact), 2);
}

}  // namespace
