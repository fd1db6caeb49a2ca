/*
 * Checks the samples AudioVoices writes, without a device or world: each test starts voices, mixes
 * into a buffer and compares values worked out by hand. The voice settings in braces are volume,
 * pitch and loop. Constant clips isolate volume and summing, while ramps show which clip position
 * was read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioVoices.h"

namespace {

using engine::AudioClip;
using engine::AudioVoices;

engine::AudioClipPtr Constant(float value, std::size_t frames, int channels = 1, int rate = 100) {
    return AudioClip::FromSamples("dc", std::vector<float>(frames * static_cast<std::size_t>(channels), value),
                                  channels, rate);
}

// Sample i is i / frames, so an output value tells the position it was read from.
engine::AudioClipPtr Ramp(std::size_t frames, int rate) {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i) s[i] = static_cast<float>(i) / static_cast<float>(frames);
    return AudioClip::FromSamples("ramp", std::move(s), 1, rate);
}

TEST(Mixer, ScalesByVoiceVolumeAndListenerVolume) {
    const struct {
        float voice, listener, expected;
    } cases[] = {{1, 1, 0.5f}, {0.5f, 1, 0.25f}, {1, 0.5f, 0.25f}, {1, 0, 0}, {0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.voice << " x " << c.listener);
        AudioVoices voices;
        voices.Play(Constant(0.5f, 1000), {c.voice, 1, false}, 0);
        // Filled with 9 so that the test fails if Mix adds to the old contents instead of
        // replacing them.
        std::vector<float> out(64 * 2, 9.0f);
        voices.Mix(out, 2, 100, c.listener);
        for (const float s : out) ASSERT_FLOAT_EQ(s, c.expected);
    }
}

TEST(Mixer, ListenerVolumeZeroSilencesEveryVoiceYetTimeGoesOn) {
    engine::AudioListener::SetVolume(0);
    AudioVoices voices;
    // Fifty frames at 100 Hz move this voice to 0.5 s even though nothing is heard.
    const auto a = voices.Play(Constant(0.8f, 100, 2), {1, 1, true}, 0);
    voices.Play(Constant(-0.3f, 100), {1, 2, false}, 0);
    std::vector<float> out(50 * 2, 1.0f);
    voices.Mix(out, 2, 100, engine::AudioListener::Volume());
    for (const float s : out) ASSERT_EQ(s, 0.0f);
    EXPECT_NEAR(voices.Time(a), 0.5, 1e-9);
    // The listener volume is static, so it is restored for later tests.
    engine::AudioListener::SetVolume(1);
}

TEST(Mixer, SumsVoicesAndClipsTheResult) {
    AudioVoices voices;
    voices.Play(Constant(0.7f, 100), {1, 1, false}, 0);
    voices.Play(Constant(0.7f, 100), {1, 1, false}, 0);
    // The sum is 0.7 + 0.7 - 0.2 = 1.2, clipped to 1. Clipping after the second voice would give 1
    // - 0.2 = 0.8, so this voice proves that the limit applies to the final sum.
    voices.Play(Constant(-0.2f, 100, 2), {1, 1, false}, 0);
    std::vector<float> out(10 * 2);
    voices.Mix(out, 2, 100, 1);
    for (const float s : out) EXPECT_FLOAT_EQ(s, 1.0f);
}

TEST(Mixer, PitchResamplesAndShortensTheClip) {
    AudioVoices voices;
    // At pitch 2, output i reads sample 2i: out[10] is 20/100 and out[49] is 98/100. The 100
    // samples are used up after 50 outputs.
    const auto id = voices.Play(Ramp(100, 100), {1, 2, false}, 0);
    std::vector<float> out(60);  // mono output at the clip's rate
    voices.Mix(out, 1, 100, 1);
    EXPECT_FLOAT_EQ(out[10], 0.2f);  // every second sample
    EXPECT_FLOAT_EQ(out[49], 0.98f);
    for (std::size_t i = 50; i < out.size(); ++i) EXPECT_EQ(out[i], 0.0f) << i;  // ended after 50 frames
    EXPECT_FALSE(voices.IsPlaying(id));
}

TEST(Mixer, InterpolatesBetweenSamplesWhenTheOutputRateDiffers) {
    AudioVoices voices;
    // A 10 Hz clip at 40 Hz output advances 0.25 sample per step. The second sample is 0.1, so
    // out[1] is 0.1 x 0.25 = 0.025.
    voices.Play(Ramp(10, 10), {1, 1, false}, 0);
    std::vector<float> out(4);
    voices.Mix(out, 1, 40, 1);  // four output samples per clip sample
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[1], 0.025f);
    EXPECT_FLOAT_EQ(out[2], 0.05f);
    EXPECT_FLOAT_EQ(out[3], 0.075f);
}

TEST(Mixer, LoopingVoiceWrapsAndStereoFoldsToMono) {
    AudioVoices voices;
    // Each frame averages to 0.5 in mono, (1 + 0) / 2 and (0 + 1) / 2. Seven outputs pass the end
    // of the two-frame clip three times, so a gap at the wrap would show.
    std::vector<float> lr = {1.0f, 0.0f, 0.0f, 1.0f};  // two stereo frames
    voices.Play(AudioClip::FromSamples("lr", lr, 2, 100), {1, 1, true}, 0);
    std::vector<float> out(7);
    voices.Mix(out, 1, 100, 1);
    for (const float s : out) EXPECT_FLOAT_EQ(s, 0.5f);
}

TEST(Mixer, PausedAndStoppedVoicesAreSilentAndReleasedOnlyWhenEnded) {
    AudioVoices voices;
    const auto paused = voices.Play(Constant(0.4f, 100), {1, 1, false}, 0);
    const auto stopped = voices.Play(Constant(0.4f, 100), {1, 1, false}, 0);
    voices.SetPaused(paused, true);
    voices.Stop(stopped);
    std::vector<float> out(8);
    voices.Mix(out, 1, 100, 1);
    for (const float s : out) EXPECT_EQ(s, 0.0f);
    // Removes the stopped voice only. The paused one is silent and reports that it is not playing,
    // but it must remain so that it can be resumed.
    voices.ReleaseFinished();
    EXPECT_EQ(voices.All().size(), 1u);
    EXPECT_TRUE(voices.Exists(paused));
    EXPECT_FALSE(voices.IsPlaying(paused));
}

}  // namespace
