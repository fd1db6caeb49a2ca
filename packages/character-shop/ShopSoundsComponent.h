#pragma once
// The character shop's four sounds on "ShopSoundController": buying, switching shelves, choosing a
// card and choosing an exclusive card.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace engine {
class AudioSource;
}

namespace packages::character_shop {

class ShopSoundsComponent final : public screens::BaseScreenController {
public:
    static constexpr const char* ObjectName = "ShopSoundController";

    engine::AudioClipPtr buyItemClip = BuyClip();
    engine::AudioClipPtr switchCategoriesClip = SwitchCategoriesClip();
    engine::AudioClipPtr switchDefaultItemClip = SwitchDefaultItemClip();
    engine::AudioClipPtr switchExclusiveItemClip = SwitchExclusiveItemClip();

    void Awake() override;

    void BuyItemSound();
    void SwitchCategoriesSound();
    void SwitchDefaultItemSound();
    // Only while the sound setting is on.
    void SwitchExclusiveItemSound();

    // The scene's sounds, or null.
    static ShopSoundsComponent* Find();

    static engine::AudioClipPtr BuyClip();
    static engine::AudioClipPtr SwitchCategoriesClip();
    static engine::AudioClipPtr SwitchDefaultItemClip();
    static engine::AudioClipPtr SwitchExclusiveItemClip();

private:
    void Play(const engine::AudioClipPtr& clip);
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace packages::character_shop
