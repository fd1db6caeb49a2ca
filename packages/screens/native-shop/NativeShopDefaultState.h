#pragma once
// The offers row of the product segment (two levels above its buttons): its green frames, its diamond
// buttons, and the audio source of the segment's sounds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class AudioSource;
}

namespace packages::screens::nativeshop {

class NativeShopDefaultButton;

class NativeShopDefaultState final : public engine::Behaviour {
public:
    void Awake() override;

    // Every diamond button compares its price with the currency again.
    void UpdateButtonStatus();
    void DisableAllGreenFrames();
    engine::AudioSource* Audio() const { return _audio.Get(); }

    // Set by the layout.
    std::vector<engine::Ref<engine::SceneObject>> greenFrames;
    std::vector<engine::Ref<NativeShopDefaultButton>> nativeShopButtons;

private:
    engine::Ref<engine::AudioSource> _audio;
};

}  // namespace packages::screens::nativeshop
