#pragma once
// Reads RIFF/WAVE bytes holding 8- or 16-bit PCM, mono or stereo, into float samples.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct DecodedAudio {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved, in [-1, 1]
};

// Any malformed, truncated or unsupported input gives no value and the reason in `error`.
std::optional<DecodedAudio> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
