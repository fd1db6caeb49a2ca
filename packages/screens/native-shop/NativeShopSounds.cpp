/*
 * Synthesises the bought jingle in code and plays it through a given source when the game's sound
 * setting is on. The clip is built on the first request and shared by later ones.
 */
#include "packages/screens/native-shop/NativeShopSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/native-shop/NativeShopLookups.h"

namespace packages::screens::nativeshop {

engine::AudioClipPtr ProductBoughtClip() {
    static const engine::AudioClipPtr clip = [] {
        constexpr int kRate = 22050;
        // A rising major arpeggio with a shimmer on top.
        constexpr float kNotes[][2] = {{523.25f, 0}, {659.25f, 0.09f}, {783.99f, 0.18f}, {1046.5f, 0.27f}};
        std::vector<float> samples(static_cast<std::size_t>(0.9f * kRate), 0.0f);
        for (const auto& note : kNotes) {
            const int first = static_cast<int>(note[1] * kRate);
            // Each note rings on to the end of the buffer, over the ones before it. The second
            // starts at sample 1984 (0.09 × 22050, cut to a whole number).
            for (int i = first; i < static_cast<int>(samples.size()); ++i) {
                const float t = static_cast<float>(i - first) / kRate;
                // The 4 ms linear rise avoids a click at the note's start; the decay leaves about
                // half the level after 0.1 s.
                const float envelope = std::min(1.0f, t / 0.004f) * std::exp(-7.0f * t);
                const double phase = 2.0 * std::numbers::pi * note[0] * t;
                // Overlapping notes add up, so each is kept quiet: at most 4 × 0.18 × 1.25 = 0.9,
                // below the full scale of 1.
                samples[static_cast<std::size_t>(i)] +=
                    0.18f * envelope * static_cast<float>(std::sin(phase) + 0.25 * std::sin(3.0 * phase));
            }
        }
        return engine::AudioClip::FromSamples("ProductBought", std::move(samples), 1, kRate);
    }();
    return clip;
}

void PlayBoughtSound(engine::AudioSource* source) {
    IBaseGameWrapper* state = FindGameState();
    if (source == nullptr || state == nullptr || !state->GetSoundSettings()) return;
    source->PlayOneShot(ProductBoughtClip());
}

}  // namespace packages::screens::nativeshop
