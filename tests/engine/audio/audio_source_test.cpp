/*
 * Drives AudioSource on a null device by advancing a world in fixed 0.1 s frames, so playback is
 * checked by counting frames, without sound hardware. Most tests share a fixture that owns the
 * world and its audio system; the last two cover a world without an audio system and the choice of
 * device. Clips are silent, since only their length matters here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Core.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A silent clip of the given length at 100 Hz, so lengths are exact in frames.
engine::AudioClipPtr Silence(double seconds) {
    return AudioClip::FromSamples("silence", std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.0f), 1, 100);
}

// The audio system joins the world before any source exists. Passing true asks for a headless
// system, which gets the null device.
struct NullDeviceTest : ::testing::Test {
    engine::World world;
    NullDeviceTest() { world.AddSubsystem(engine::CreateAudioSystem(true)); }
    AudioSource& Source(engine::AudioClipPtr clip) {
        auto& source = engine::CreateObject("Speaker").AddComponent<AudioSource>();
        // Turned off so that each test chooses the moment playback starts.
        source.SetPlayOnAwake(false);
        source.SetClip(std::move(clip));
        return source;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.AdvanceFrame(0.1f);
    }
};

TEST_F(NullDeviceTest, HeadlessRunsGetTheNullDevice) {
    ASSERT_NE(engine::AudioSystem::Get(), nullptr);
    EXPECT_STREQ(engine::AudioSystem::Get()->Device().Name(), "null");
}

TEST_F(NullDeviceTest, AClipPlaysForItsLengthDividedByThePitch) {
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(pitch);
        auto& source = Source(Silence(1.0));
        source.SetPitch(pitch);
        source.Play();
        // Gives 10, 5 and 20 frames for pitches 1, 2 and 0.5. Adding 0.5 rounds to nearest, so a
        // slightly low quotient does not lose a frame.
        const int frames = static_cast<int>(10 / pitch + 0.5f);  // 0.1 s frames
        Frames(frames - 1);
        EXPECT_TRUE(source.IsPlaying());
        Frames(1);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(NullDeviceTest, TimeScaleDoesNotStretchSound) {
    // The time scale is static, so it is put back to 1 at the end for the tests that follow.
    engine::Time::SetTimeScale(0);
    auto& source = Source(Silence(0.5));
    source.Play();
    // Five frames are the clip's full 0.5 s, and it ends on time although scaled time stands
    // still.
    Frames(5);
    EXPECT_FALSE(source.IsPlaying());
    engine::Time::SetTimeScale(1);
}

TEST_F(NullDeviceTest, ALoopKeepsPlayingAndWrapsItsTime) {
    auto& source = Source(Silence(1.0));
    source.SetLoop(true);
    source.Play();
    // 3.5 s into a 1 s loop is three full passes and half of the fourth.
    Frames(35);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
    source.SetLoop(false);  // the playing voice follows: it ends at the end of this pass
    Frames(5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(NullDeviceTest, AOneShotOverlapsWithoutStoppingTheMainClip) {
    auto& source = Source(Silence(1.0));
    source.Play();
    Frames(2);
    source.PlayOneShot(Silence(0.3));
    // Both one-shots start at 0.2 s, so this one lasts until 2.2 s, which is frame 22. The steps
    // below add up to 21 frames before the last one.
    source.PlayOneShot(Silence(2.0), 0.5f);
    Frames(3);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);  // the main clip went on
    Frames(5);
    EXPECT_TRUE(source.IsPlaying());  // main ended at 1.0 s, the long one-shot still plays
    // Time follows the main clip only and is 0 once that has ended, while IsPlaying also counts
    // one-shots.
    EXPECT_EQ(source.Time(), 0.0f);
    Frames(11);  // 2.1 s of the long one-shot
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(NullDeviceTest, StopPauseAndRestart) {
    auto& source = Source(Silence(1.0));
    source.Play();
    source.PlayOneShot(Silence(1.0));
    Frames(3);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Two seconds is longer than either clip, so a voice that kept running through the pause would
    // have ended by now.
    Frames(20);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3f, 1e-4f);
    source.Play();  // restarts from the beginning
    EXPECT_EQ(source.Time(), 0.0f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(NullDeviceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    auto& object = engine::CreateObject("Music");
    // Inactive before the source is added, so play-on-awake has to wait for the activation below.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>(Silence(5.0));
    EXPECT_FALSE(source.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    tests::LogCapture log;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot play while disabled"));
}

TEST_F(NullDeviceTest, ACopiedSourceDoesNotShareTheOriginalsVoices) {
    auto& source = Source(Silence(1.0));
    source.Play();
    auto& copy = engine::Instantiate(source.Object());
    auto* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsPlaying());
    // The copy has no voice of its own; stopping it must not reach the voice the original is
    // playing.
    copied->Stop();
    EXPECT_TRUE(source.IsPlaying());
}

// Uses a bare world, not the fixture, so there is no audio system to take the calls.
TEST(AudioWithoutASystem, SourcesStaySilentAndNothingFails) {
    engine::World world;
    auto& source = engine::CreateObject("Speaker").AddComponent<AudioSource>(Silence(1.0));
    source.Play();
    source.PlayOneShot(Silence(1.0));
    world.AdvanceFrame(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

}  // namespace

namespace {

TEST(AudioDeviceChoice, NoRealOutputFallsBackToTheSilentDeviceWithAnInfoLine) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    tests::LogCapture log;
    // The driver variable is set only around this call, since the environment belongs to the whole
    // process. Passing false asks for real output, and SDL's dummy driver offers none.
    const auto system = engine::CreateAudioSystem(false);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(system, nullptr);
    EXPECT_STREQ(system->Device().Name(), "null");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "sound is silent"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
