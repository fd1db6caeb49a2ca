/*
 * Synthesises the chest sounds in code, so no audio files are needed. Each clip is a short list of
 * notes that Mix adds into one mono buffer, and each accessor keeps its finished clip for the rest
 * of the run.
 */
#include "packages/screens/rewards/ChestSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace packages::screens::rewards {
namespace {
// Samples per second. Pitches must stay below half of this, 11025 Hz, or they fold back as false
// tones; the highest used here is 3200.
constexpr int kRate = 22050;

// The clips below fill this by position, so reordering the fields would silently change the
// sounds.
struct Note {
    float start;  // seconds into the clip
    float fromHz;
    float toHz;  // a glide over the note
    float seconds;
    float noise = 0;  // share of noise: wood and thuds are mostly noise
    // Rate of the exponential fade per second: at 8 the level drops to about 37% after 0.125 s.
    float decay = 8;
    float gain = 0.5f;
};

// Notes mixed into one mono clip; they may overlap.
engine::AudioClipPtr Mix(std::string name, std::initializer_list<Note> notes) {
    // The clip ends with the note that ends last. For the key that is 0.14 + 0.3 = 0.44 s, about
    // 9,702 samples; the extra one below keeps the buffer from being empty.
    float length = 0;
    for (const Note& n : notes) length = std::max(length, n.start + n.seconds);
    std::vector<float> samples(static_cast<std::size_t>(length * kRate) + 1, 0.0f);
    // A fixed seed makes the noise the same on every run.
    std::uint32_t seed = 0x2545F491u;
    for (const Note& n : notes) {
        const int first = static_cast<int>(n.start * kRate);
        const int frames = static_cast<int>(n.seconds * kRate);
        double phase = 0;
        float smoothed = 0;
        for (int i = 0; i < frames && first + i < static_cast<int>(samples.size()); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float u = static_cast<float>(i) / static_cast<float>(std::max(frames - 1, 1));
            // Phase is summed step by step so that a glide stays smooth while its pitch changes.
            // Halfway through 220 to 420 Hz it advances at 320 Hz.
            phase += 2.0 * std::numbers::pi * (n.fromHz + (n.toHz - n.fromHz) * u) / kRate;
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits fit a float exactly and are scaled to the range from -1 up to just
            // under 1.
            const float white = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            smoothed += 0.25f * (white - smoothed);  // darker noise, less hiss
            // A 3 ms rise avoids a click at the start of the note, and the exponential then fades
            // it.
            const float envelope = std::min(1.0f, t / 0.003f) * std::exp(-n.decay * t);
            const float tone = static_cast<float>(std::sin(phase));
            // Smoothing weakens the noise, so it is doubled to hold its own beside the tone.
            samples[static_cast<std::size_t>(first + i)] += n.gain * envelope * ((1 - n.noise) * tone + n.noise * 2.0f * smoothed);
        }
    }
    // Overlapping notes can add up beyond full scale, so the sum is limited here.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return engine::AudioClip::FromSamples(std::move(name), std::move(samples), 1, kRate);
}
}  // namespace

engine::AudioClipPtr ChestSounds::Key() {
    // Built on the first call; later calls return the same clip, so callers share it.
    static const engine::AudioClipPtr clip =
        Mix("key", {{0, 1760, 1760, 0.15f, 0, 14, 0.35f}, {0.07f, 2349, 2349, 0.2f, 0, 12, 0.3f}, {0.14f, 2637, 2637, 0.3f, 0, 10, 0.25f}});
    return clip;
}

engine::AudioClipPtr ChestSounds::OpenChest() {
    static const engine::AudioClipPtr clip = Mix("openChest", {{0, 220, 420, 0.35f, 0.7f, 6, 0.45f},
                                                               {0.3f, 523, 523, 0.3f, 0, 7, 0.3f},
                                                               {0.36f, 784, 784, 0.35f, 0, 6, 0.3f},
                                                               {0.42f, 1047, 1047, 0.5f, 0, 5, 0.3f}});
    return clip;
}

engine::AudioClipPtr ChestSounds::FallChest() {
    static const engine::AudioClipPtr clip =
        Mix("fallChest", {{0, 140, 55, 0.35f, 0.6f, 12, 0.7f}, {0.02f, 90, 60, 0.25f, 0, 14, 0.4f}});
    return clip;
}

engine::AudioClipPtr ChestSounds::Flash() {
    static const engine::AudioClipPtr clip =
        Mix("flash", {{0, 1400, 3200, 0.45f, 0.35f, 5, 0.3f}, {0.1f, 2093, 2093, 0.4f, 0, 6, 0.2f}, {0.18f, 3136, 3136, 0.4f, 0, 7, 0.15f}});
    return clip;
}

engine::AudioClipPtr ChestSounds::ShowPanel() {
    static const engine::AudioClipPtr clip = Mix("showPanel", {{0, 300, 900, 0.3f, 0.5f, 5, 0.35f}, {0.2f, 880, 880, 0.25f, 0, 8, 0.2f}});
    return clip;
}

engine::AudioClipPtr ChestSounds::ShowSmallChest() {
    static const engine::AudioClipPtr clip = Mix("ShowSmallChest", {{0, 600, 1200, 0.12f, 0.2f, 16, 0.3f}});
    return clip;
}

}  // namespace packages::screens::rewards
