/*
 * Synthesises the shop's sounds and plays them through one audio source on this object. Each clip
 * is computed on its first request and kept in a function-local static, so components share the
 * samples. Awake has to run before anything can be heard, as it supplies the source; until then
 * Play does nothing, as it does for an empty clip.
 */
#include "packages/character-shop/ShopSoundsComponent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "packages/screens/IBaseGameWrapper.h"

namespace packages::character_shop {

namespace {

constexpr int kRate = 22050;

// Notes (frequency, start, length) of soft square-ish tones with a quick fade.
engine::AudioClipPtr Tones(std::string name, const std::vector<std::tuple<float, float, float>>& notes, float seconds) {
    // The clip's length comes from seconds alone: 0.5 s gives 11025 samples. The loop below cuts
    // off a note that would run past the end.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate), 0.0f);
    for (const auto& [hz, start, length] : notes) {
        const int first = static_cast<int>(start * kRate);
        const int count = static_cast<int>(length * kRate);
        for (int i = 0; i < count && first + i < static_cast<int>(samples.size()); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // A linear rise over 4 ms avoids a click at the start. The decay is relative to the
            // note's length, so a note of any length ends at e^-6, about 0.0025 of full level.
            const float envelope = std::min(1.0f, t / 0.004f) * std::exp(-6.0f * t / length);
            const double phase = 2.0 * std::numbers::pi * hz * t;
            // Added, not assigned, so overlapping notes mix: the second buy note starts at 0.08 s
            // while the first lasts until 0.12 s. One note stays below 0.2 × 1.45 = 0.29, and the
            // clips here overlap two at most, which keeps the sum under 0.58.
            samples[static_cast<std::size_t>(first + i)] +=
                0.2f * envelope * static_cast<float>(std::sin(phase) + 0.3 * std::sin(3.0 * phase) + 0.15 * std::sin(5.0 * phase));
        }
    }
    return engine::AudioClip::FromSamples(std::move(name), std::move(samples), 1, kRate);
}

}  // namespace

engine::AudioClipPtr ShopSoundsComponent::BuyClip() {
    static const auto clip = Tones("shop_buy", {{784, 0, 0.12f}, {988, 0.08f, 0.12f}, {1319, 0.16f, 0.3f}}, 0.5f);
    return clip;
}
engine::AudioClipPtr ShopSoundsComponent::SwitchCategoriesClip() {
    static const auto clip = Tones("shop_switch_category", {{523, 0, 0.06f}, {659, 0.05f, 0.08f}}, 0.16f);
    return clip;
}
engine::AudioClipPtr ShopSoundsComponent::SwitchDefaultItemClip() {
    static const auto clip = Tones("shop_switch_item", {{880, 0, 0.08f}}, 0.12f);
    return clip;
}
engine::AudioClipPtr ShopSoundsComponent::SwitchExclusiveItemClip() {
    static const auto clip = Tones("shop_switch_exclusive", {{659, 0, 0.1f}, {831, 0.07f, 0.1f}, {988, 0.14f, 0.1f}, {1319, 0.21f, 0.35f}}, 0.6f);
    return clip;
}

void ShopSoundsComponent::Awake() {
    auto* source = GetComponent<engine::AudioSource>();
    // A source already on the object is kept with its own settings.
    _audioSource = source ? source : &Object().AddComponent<engine::AudioSource>();
}

ShopSoundsComponent* ShopSoundsComponent::Find() {
    engine::SceneObject* object = engine::Find(ObjectName, true);
    return object ? object->GetComponent<ShopSoundsComponent>() : nullptr;
}

void ShopSoundsComponent::Play(const engine::AudioClipPtr& clip) {
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

void ShopSoundsComponent::BuyItemSound() { Play(buyItemClip); }
void ShopSoundsComponent::SwitchCategoriesSound() { Play(switchCategoriesClip); }
void ShopSoundsComponent::SwitchDefaultItemSound() { Play(switchDefaultItemClip); }

void ShopSoundsComponent::SwitchExclusiveItemSound() {
    screens::IBaseGameWrapper* wrapper = BaseWrapper();
    // Without a base wrapper the setting can't be read, and the sound stays silent.
    if (wrapper && wrapper->GetSoundSettings()) Play(switchExclusiveItemClip);
}

}  // namespace packages::character_shop
