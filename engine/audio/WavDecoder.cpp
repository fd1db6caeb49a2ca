/*
 * Decodes 8- and 16-bit PCM WAV data into interleaved floats. DecodeWav checks the RIFF header,
 * then walks the chunks: the format chunk goes to ReadFormat, the first data chunk is converted
 * and ends the walk, and others are skipped. The format must come before the data, because it
 * gives the sample size and channel count. Each failure sets the error text and returns nothing.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 384000;

// Builds the value byte by byte, so it works on any host byte order and at unaligned addresses:
// 0x44, 0xAC gives 0xAC44, or 44100.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// Checks the fields before any are used for decoding. The caller must ensure that size bytes are
// readable at p; on failure f may be partly filled.
bool ReadFormat(const std::uint8_t* p, std::uint32_t size, Format& f, std::string& error) {
    if (size < 16) {
        error = "format chunk is too short";
        return false;
    }
    std::uint16_t tag = U16(p);
    if (tag == kFormatExtensible) {
        // The sub-format GUID starts with the plain format code.
        if (size < 40) {
            error = "extensible format chunk is too short";
            return false;
        }
        tag = U16(p + 24);
    }
    if (tag != kFormatPcm) {
        error = "only PCM is supported (format " + std::to_string(tag) + ")";
        return false;
    }
    f.channels = U16(p + 2);
    // A rate above the int range turns negative here and is caught by the range check below.
    f.sampleRate = static_cast<int>(U32(p + 4));
    f.blockAlign = U16(p + 12);
    f.bits = U16(p + 14);
    if (f.channels != 1 && f.channels != 2) {
        error = "only mono and stereo are supported (" + std::to_string(f.channels) + " channels)";
        return false;
    }
    if (f.bits != 8 && f.bits != 16) {
        error = "only 8- and 16-bit samples are supported (" + std::to_string(f.bits) + " bits)";
        return false;
    }
    if (f.sampleRate <= 0 || f.sampleRate > kMaxSampleRate) {
        error = "sample rate " + std::to_string(f.sampleRate) + " is out of range";
        return false;
    }
    // With the channel and bit checks above, this leaves only 1, 2 or 4, so the caller can divide
    // by it. 16-bit stereo gives 2 * 16 / 8 = 4.
    if (f.blockAlign != f.channels * f.bits / 8) {
        error = "block alignment does not match the channels and sample size";
        return false;
    }
    return true;
}

}  // namespace

std::optional<DecodedAudio> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    std::size_t at = 12;
    // Requires a full 8-byte chunk header; fewer leftover bytes end the walk.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + at;
        const std::uint32_t size = U32(header + 4);
        const std::size_t bodyAt = at + 8;
        // Compares with the bytes left instead of adding size to an offset, so a huge size cannot
        // overflow. The loop condition keeps the subtraction from going below zero.
        if (size > bytes.size() - bodyAt) {
            error = "chunk extends past the end of the file (truncated)";
            return std::nullopt;
        }
        const std::uint8_t* body = bytes.data() + bodyAt;
        if (Tag(header, "fmt ")) {
            if (!ReadFormat(body, size, format, error)) return std::nullopt;
            haveFormat = true;
        } else if (Tag(header, "data")) {
            if (!haveFormat) {
                error = "data chunk comes before the format chunk";
                return std::nullopt;
            }
            DecodedAudio out;
            out.channels = format.channels;
            out.sampleRate = format.sampleRate;
            // For example, 10 bytes of 16-bit stereo hold 2 whole frames, so 4 samples are written
            // and 2 bytes ignored.
            const std::size_t frames = size / static_cast<std::size_t>(format.blockAlign);  // a partial frame is dropped
            const std::size_t count = frames * static_cast<std::size_t>(format.channels);
            out.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                if (format.bits == 8) {
                    // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1, 128
                    // becomes 0 and 255 about 0.992.
                    out.samples[i] = (static_cast<float>(body[i]) - 128.0f) / 128.0f;
                } else {
                    // 16-bit samples are signed, so the raw value is reinterpreted first: 0x8000
                    // becomes -32768 and then -1.
                    const auto v = static_cast<std::int16_t>(U16(body + 2 * i));
                    out.samples[i] = static_cast<float>(v) / 32768.0f;
                }
            }
            return out;
        }
        // A 5-byte chunk whose body starts at 20 puts the next header at 26. If the final pad byte
        // is absent, the offset passes the end and the loop stops.
        at = bodyAt + size + (size & 1u);  // chunks are padded to an even size
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

}  // namespace engine
