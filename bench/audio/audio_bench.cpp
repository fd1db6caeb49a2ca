// The SDL device's mixing cost: 32 voices into one 1024-frame stereo buffer at 48 kHz, against the
// 21.3 ms that buffer lasts (the audio thread must finish well within it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <vector>

#include "engine/audio/AudioVoices.h"
#include "engine/core/Log.h"

namespace {

void BM_Mix32VoicesInto1024Frames(benchmark::State& state) {
    engine::Log::SetConsole(false);
    std::vector<float> tone(44100);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.1f * std::sin(static_cast<float>(i) * 0.05f);
    const auto clip = engine::AudioClip::FromSamples("tone", tone, 1, 44100);
    engine::AudioVoices voices;
    for (int i = 0; i < 32; ++i) voices.Play(clip, {0.5f, 1.0f + 0.01f * static_cast<float>(i), true}, 0);
    std::vector<float> out(1024 * 2);
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        voices.Mix(out, 2, 48000, 1.0f);
        benchmark::DoNotOptimize(out.data());
    }
    constexpr double kBufferSeconds = 1024.0 / 48000.0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const auto iterations = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["of_buffer_time"] = seconds / iterations / kBufferSeconds;
}
BENCHMARK(BM_Mix32VoicesInto1024Frames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
