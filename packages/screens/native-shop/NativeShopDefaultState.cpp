/*
 * Gives the buttons of one row a shared audio source and lets any of them refresh or clear the
 * whole row. Awake reuses an audio source already on the object and adds one otherwise; empty list
 * entries are skipped.
 */
#include "packages/screens/native-shop/NativeShopDefaultState.h"

#include "engine/audio/AudioSource.h"
#include "packages/screens/native-shop/NativeShopDefaultButton.h"

namespace packages::screens::nativeshop {

void NativeShopDefaultState::Awake() {
    auto* source = GetComponent<engine::AudioSource>();
    _audio = source != nullptr ? source : &Object().AddComponent<engine::AudioSource>();
}

void NativeShopDefaultState::UpdateButtonStatus() {
    for (const auto& button : nativeShopButtons) {
        if (auto* b = button.Get()) b->SetButtonStatus();
    }
}

void NativeShopDefaultState::DisableAllGreenFrames() {
    for (const auto& frame : greenFrames) {
        if (auto* f = frame.Get()) f->SetActive(false);
    }
}

}  // namespace packages::screens::nativeshop
