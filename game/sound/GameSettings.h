#pragma once
// The player's sound and haptic settings as a controller reads them from its game-state store; a
// controller without a store plays nothing.
#include "engine/core/Ref.h"
#include "packages/screens/IBaseGameWrapper.h"

namespace game::sound {

inline bool SoundOn(const engine::Ref<packages::screens::IBaseGameWrapper>& store) {
    auto* wrapper = store.Get();
    return wrapper != nullptr && wrapper->GetSoundSettings();
}

inline bool HapticOn(const engine::Ref<packages::screens::IBaseGameWrapper>& store) {
    auto* wrapper = store.Get();
    return wrapper != nullptr && wrapper->GetHapticSettings();
}

}  // namespace game::sound
