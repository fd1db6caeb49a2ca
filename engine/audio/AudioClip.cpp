/*
 * Builds immutable, shared clips from a file, from WAV bytes or from raw samples. Load checks the
 * size, reads the file and hands the bytes to FromWav, which decodes them; FromSamples skips
 * decoding and checks its arguments itself. Each failing path logs and returns null, so a clip
 * from these factories has one or two channels and a positive rate.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/WavDecoder.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;  // the game's sounds are small
}

// Checks nothing itself: Frames() divides by the channel count and Length() by the rate, so
// callers must pass non-zero values, as the factories do.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Log::Error(Cat("Audio clip '", path, "' cannot be read: ", ec.message()));
        return nullptr;
    }
    // Tested before the read, so an oversized file is never pulled into memory.
    if (size > kMaxFileBytes) {
        Log::Error(Cat("Audio clip '", path, "' is too large (", size, " bytes)"));
        return nullptr;
    }
    const FileRead read = ReadFileBytes(path);
    if (!read.ok()) {
        Log::Error(Cat("Audio clip '", path, "' cannot be read: ", read.error));
        return nullptr;
    }
    return FromWav(std::filesystem::path(path).stem().string(), read.bytes);
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
    std::string error;
    auto decoded = DecodeWav(bytes, error);
    if (!decoded) {
        Log::Error(Cat("Audio clip '", name, "' rejected: ", error));
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(decoded->samples), decoded->channels,
                                             decoded->sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                        int channels, int sampleRate) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) {
        Log::Error(Cat("Audio clip '", name, "' rejected: ", channels, " channels at ", sampleRate, " Hz"));
        return nullptr;
    }
    // Cuts a trailing partial frame: 5 stereo samples become 4, or 2 frames. The channel check
    // above also keeps this modulo from dividing by zero.
    interleaved.resize(interleaved.size() - interleaved.size() % static_cast<std::size_t>(channels));
    return std::make_shared<const AudioClip>(std::move(name), std::move(interleaved), channels, sampleRate);
}

}  // namespace engine
