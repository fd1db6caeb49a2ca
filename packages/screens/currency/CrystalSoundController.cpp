/*
 * Builds two short sounds from sine waves and plays them by index through one audio source. Each
 * clip function synthesises its sound on the first call and returns the same clip afterwards.
 * Awake copies crumbled and fly into the array PlaySound reads, so both must be assigned before it
 * runs.
 */
#include "packages/screens/currency/CrystalSoundController.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace packages::screens {
namespace {
constexpr int kRate = 22050;

// Short bright pings, each a sine with a fast decay, at the given frequencies and start times.
engine::AudioClipPtr Pings(std::string name, const std::vector<std::pair<float, float>>& notes, float seconds, float sweepTo) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate), 0.0f);
    for (const auto& [hz, start] : notes) {
        double phase = 0;
        const int first = static_cast<int>(start * kRate);
        // Each note rings on to the end of the buffer and is added to those before it, so the
        // notes overlap.
        for (int i = first; i < static_cast<int>(samples.size()); ++i) {
            const float t = static_cast<float>(i - first) / kRate;
            const float u = static_cast<float>(i) / static_cast<float>(samples.size());
            // The sweep follows the position in the whole clip, not in the note: in the fly clip
            // the 2093 Hz note starts at 0.24 of 0.6 s, so u is 0.4 and it begins near 2296 Hz.
            const float f = sweepTo > 0 ? hz + (sweepTo - hz) * u : hz;
            // The phase is summed step by step because the frequency may change at each sample;
            // this keeps the wave continuous.
            phase += 2.0 * std::numbers::pi * f / kRate;
            // A 3 ms rise avoids a click at the start; after 0.1 s the decay has brought the note
            // to about a sixth.
            const float envelope = std::min(1.0f, t / 0.003f) * std::exp(-18.0f * t);
            samples[static_cast<std::size_t>(i)] += 0.22f * envelope *
                                                    static_cast<float>(std::sin(phase) + 0.35 * std::sin(2.0 * phase));
        }
    }
    return engine::AudioClip::FromSamples(std::move(name), std::move(samples), 1, kRate);
}
}  // namespace

engine::AudioClipPtr CrystalSoundController::CrumbledClip() {
    static const engine::AudioClipPtr clip =
        Pings("crumbled", {{2093, 0}, {2637, 0.03f}, {3136, 0.06f}, {2349, 0.1f}, {3520, 0.13f}}, 0.45f, 0);
    return clip;
}

engine::AudioClipPtr CrystalSoundController::FlyClip() {
    static const engine::AudioClipPtr clip = Pings("fly", {{880, 0}, {1175, 0.08f}, {1568, 0.16f}, {2093, 0.24f}}, 0.6f, 2600);
    return clip;
}

void CrystalSoundController::Awake() {
    Instance = Self<CrystalSoundController>();
    _audio = {crumbled, fly};
    auto* source = GetComponent<engine::AudioSource>();
    _soundController = source != nullptr ? source : &Object().AddComponent<engine::AudioSource>();
}

void CrystalSoundController::PlaySound(int sound, float volume) {
    auto* source = _soundController.Get();
    if (source == nullptr || sound < 0 || sound >= static_cast<int>(_audio.size())) return;
    source->SetVolume(volume);
    if (_audio[static_cast<std::size_t>(sound)]) source->PlayOneShot(_audio[static_cast<std::size_t>(sound)]);
}

}  // namespace packages::screens
