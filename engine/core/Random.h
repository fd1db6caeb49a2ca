#pragma once
// The engine's seedable random source. Integer ranges exclude the top; float ranges include it.
#include <cstdint>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0x9e3779b97f4a7c15ull) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value();  // [0, 1]

private:
    std::uint64_t _state[2] = {};
};

// The shared source game code draws from; seeded by `--seed`, otherwise from entropy at start-up.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static void InitFromEntropy();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static std::uint32_t NextU32();
    static RandomSource& Source();
};

}  // namespace engine
