/*
 * Feeds WAV bytes built in memory to the decoder and checks both the samples and the reasons given
 * for refusal. Most tests go through AudioClip, where a failure is a null clip and a logged error;
 * the prefix test calls DecodeWav directly and reads its error string. One test uses a real file
 * to cover loading by path, and the last one builds clips from samples without any WAV.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/LogCapture.h"

namespace {

using tests::MakeWav;
using tests::WavSpec;

TEST(WavDecoding, ReadsSixteenBitStereoAcrossUnknownChunks) {
    WavSpec spec;
    spec.channels = 2;
    spec.rate = 22050;
    // Four values in two channels make two frames. Samples are scaled by 1/32768, so 32767 falls
    // just short of 1, hence the tolerance, while -32768 and 16384 give exactly -1 and 0.5.
    spec.data = tests::Pcm16({0, 32767, -32768, 16384});
    spec.extraChunkBody = {1, 2, 3};  // odd size: padded
    const auto clip = engine::AudioClip::FromWav("stereo", MakeWav(spec));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    ASSERT_EQ(clip->Frames(), 2u);
    EXPECT_FLOAT_EQ(clip->Samples()[0], 0.0f);
    EXPECT_NEAR(clip->Samples()[1], 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(clip->Samples()[2], -1.0f);
    EXPECT_FLOAT_EQ(clip->Samples()[3], 0.5f);
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0 / 22050);
}

TEST(WavDecoding, ReadsEightBitMonoAsUnsignedAroundTheMiddle) {
    WavSpec spec;
    spec.bits = 8;
    spec.rate = 1000;
    // Eight-bit samples are unsigned with silence at 128, scaled as (v - 128) / 128: 255 gives
    // 127/128, 0 gives -1 and 192 gives 0.5.
    spec.data = {128, 255, 0, 192};
    const auto clip = engine::AudioClip::FromWav("mono8", MakeWav(spec));
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->Frames(), 4u);
    EXPECT_FLOAT_EQ(clip->Samples()[0], 0.0f);
    EXPECT_NEAR(clip->Samples()[1], 1.0f, 1.0f / 128);
    EXPECT_FLOAT_EQ(clip->Samples()[2], -1.0f);
    EXPECT_FLOAT_EQ(clip->Samples()[3], 0.5f);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.004);
}

TEST(WavDecoding, MalformedFilesAreRejectedWithTheReason) {
    WavSpec good;
    good.data = tests::Pcm16({1, 2, 3, 4});
    const auto valid = MakeWav(good);

    // Changes one field of an otherwise valid file, so the refusal can be traced to that field.
    auto withFormat = [](auto change) {
        WavSpec s;
        s.data = tests::Pcm16({1, 2});
        change(s);
        return MakeWav(s);
    };
    auto truncated = valid;
    // The data chunk still claims 8 bytes, but only 5 remain.
    truncated.resize(truncated.size() - 3);
    auto badMagic = valid;
    badMagic[8] = 'X';
    auto hugeChunk = valid;
    // Bytes 16 to 19 hold the size, low byte first, so these four make 0x7fffffff, far past the
    // end of the file.
    hugeChunk[16] = 0xff;  // the "fmt " size
    hugeChunk[17] = 0xff;
    hugeChunk[18] = 0xff;
    hugeChunk[19] = 0x7f;
    // The first 36 bytes are the 12-byte RIFF header and the 24-byte "fmt " chunk, so the file
    // ends just before "data".
    auto noData = std::vector<std::uint8_t>(valid.begin(), valid.begin() + 36);
    // 36 - 8 = 28 keeps the RIFF size in step with the cut, leaving the absent data chunk as the
    // only defect.
    noData[4] = 28;
    auto shortFmt = valid;
    shortFmt[16] = 8;  // the chunk claims 8 bytes: too short for a format

    const struct {
        const char* label;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"bad magic", badMagic, "not a RIFF/WAVE"},
        {"truncated data", truncated, "truncated"},
        {"chunk size past the end", hugeChunk, "truncated"},
        {"no data chunk", noData, "no data chunk"},
        {"format too short", shortFmt, "too short"},
        {"compressed", withFormat([](WavSpec& s) { s.format = 2; }), "only PCM"},
        {"24-bit", withFormat([](WavSpec& s) { s.bits = 24; }), "8- and 16-bit"},
        {"six channels", withFormat([](WavSpec& s) { s.channels = 6; }), "mono and stereo"},
        {"zero rate", withFormat([](WavSpec& s) { s.rate = 0; }), "out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new capture for each case, so the reason is looked for among this file's messages.
        tests::LogCapture log;
        EXPECT_EQ(engine::AudioClip::FromWav("bad", c.bytes), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason));
    }
}

TEST(WavDecoding, EveryPrefixOfAFileIsHandledWithoutCrashing) {
    WavSpec spec;
    spec.channels = 2;
    spec.data = tests::Pcm16({1, 2, 3, 4, 5, 6});
    const auto bytes = MakeWav(spec);
    // Stops one byte short of the whole file, which is valid and would decode. The 12 sample bytes
    // make 56 in all, so prefixes of 0 to 55 bytes are tried, cutting through each header field
    // and the samples.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        const auto decoded = engine::DecodeWav(std::span(bytes.data(), n), error);
        EXPECT_FALSE(decoded) << n;
        EXPECT_FALSE(error.empty()) << n;
    }
}

TEST(WavLoading, LoadsAFileAndReportsAMissingOne) {
    // One folder per process, so parallel runs of the suite do not share it.
    const auto dir = std::filesystem::temp_directory_path() / ("engine-wav-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    WavSpec spec;
    spec.rate = 4;
    spec.data = tests::Pcm16({0, 0, 0, 0, 0, 0});
    const auto bytes = MakeWav(spec);
    {
        // The inner scope closes the stream, which flushes the bytes to disk before Load opens the
        // file.
        std::ofstream out(dir / "blip.wav", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto clip = engine::AudioClip::Load((dir / "blip.wav").string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "blip");
    // Six samples at 4 Hz last 1.5 s.
    EXPECT_DOUBLE_EQ(clip->Length(), 1.5);

    tests::LogCapture log;
    EXPECT_EQ(engine::AudioClip::Load((dir / "missing.wav").string()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing.wav"));
    std::filesystem::remove_all(dir);
}

TEST(ClipsFromSamples, RejectUnsupportedLayoutsAndDropAPartialFrame) {
    tests::LogCapture log;
    EXPECT_EQ(engine::AudioClip::FromSamples("x", {0, 0}, 3, 44100), nullptr);
    EXPECT_EQ(engine::AudioClip::FromSamples("x", {0, 0}, 1, 0), nullptr);
    // One error for the three channels and one for the zero rate.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // Three samples in stereo are one full frame and a half; the leftover 0.3 is dropped and the
    // clip is still made.
    const auto clip = engine::AudioClip::FromSamples("odd", {0.1f, 0.2f, 0.3f}, 2, 100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frames(), 1u);
}

}  // namespace
