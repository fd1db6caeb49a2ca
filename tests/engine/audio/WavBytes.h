/*
 * Writes little-endian RIFF/WAVE bytes from a WavSpec. MakeWav copies the fields without checking
 * them, so a test can produce a header that a decoder must refuse. The Put helpers append to one
 * vector, so the order of calls is the file layout.
 */
#pragma once
// Builds WAV files in memory for the audio tests, with hooks to damage them.
#include <cstdint>
#include <string>
#include <vector>

namespace tests {

inline void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
inline void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
inline void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

struct WavSpec {
    unsigned format = 1;
    unsigned channels = 1;
    std::uint32_t rate = 8000;
    unsigned bits = 16;
    std::vector<std::uint8_t> data;           // raw sample bytes
    std::vector<std::uint8_t> extraChunkBody;  // an unknown chunk before "fmt " when not empty
};

// Without an extra chunk the offsets are fixed: RIFF size at 4, "WAVE" at 8, "fmt " size at 16,
// samples from 44. Tests that damage bytes by index rely on this.
inline std::vector<std::uint8_t> MakeWav(const WavSpec& s) {
    std::vector<std::uint8_t> b;
    b.reserve(64 + s.data.size() + s.extraChunkBody.size());
    PutTag(b, "RIFF");
    Put32(b, 0);  // patched below
    PutTag(b, "WAVE");
    if (!s.extraChunkBody.empty()) {
        PutTag(b, "LIST");
        Put32(b, static_cast<std::uint32_t>(s.extraChunkBody.size()));
        b.insert(b.end(), s.extraChunkBody.begin(), s.extraChunkBody.end());
        // Chunks start at even offsets. The pad byte is not counted in the chunk's size: a body of
        // 3 bytes claims 3 and takes up 4.
        if (s.extraChunkBody.size() % 2) b.push_back(0);
    }
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, s.format);
    Put16(b, s.channels);
    Put32(b, s.rate);
    Put32(b, s.rate * s.channels * s.bits / 8);
    Put16(b, s.channels * s.bits / 8);
    Put16(b, s.bits);
    PutTag(b, "data");
    Put32(b, static_cast<std::uint32_t>(s.data.size()));
    b.insert(b.end(), s.data.begin(), s.data.end());
    // The RIFF size leaves out the tag and the size field itself: 8 sample bytes make a 52-byte
    // file that claims 44.
    const auto riff = static_cast<std::uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((riff >> (8 * i)) & 0xff);
    return b;
}

inline std::vector<std::uint8_t> Pcm16(const std::vector<int>& values) {
    std::vector<std::uint8_t> b;
    // The casts keep the two's complement bits: -32768 becomes 0x8000 and is stored as 00 80.
    for (const int v : values) Put16(b, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    return b;
}

}  // namespace tests
