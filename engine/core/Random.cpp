/*
 * Implements a small deterministic generator and a shared instance of it. Seed expands one number
 * into two state words, NextU32 advances them, and both Range overloads and Value derive from that
 * draw. The same seed and order of calls therefore repeat the same results.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
    _state[0] = SplitMix(seed);
    // SplitMix advances seed by reference, so this second call yields a different word and the
    // state cannot be all zero, where xorshift would stick.
    _state[1] = SplitMix(seed);
}

std::uint32_t RandomSource::NextU32() {
    // xorshift128+
    std::uint64_t s1 = _state[0];
    const std::uint64_t s0 = _state[1];
    _state[0] = s0;
    s1 ^= s1 << 23;
    _state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<std::uint32_t>((_state[1] + s0) >> 32);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening first keeps the subtraction from overflowing int. For Range(-3, 4) the span is 7,
    // and a draw of 12 gives 5, hence 2.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextU32() % span));
}

float RandomSource::Value() { return static_cast<float>(NextU32()) / 4294967295.0f; }

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}
void Random::InitState(std::uint64_t seed) { Source().Seed(seed); }
void Random::InitFromEntropy() {
    std::random_device rd;
    Source().Seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}
int Random::Range(int a, int b) { return Source().Range(a, b); }
float Random::Range(float a, float b) { return Source().Range(a, b); }
float Random::Value() { return Source().Value(); }
std::uint32_t Random::NextU32() { return Source().NextU32(); }

}  // namespace engine
