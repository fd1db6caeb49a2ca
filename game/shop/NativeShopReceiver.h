#pragma once
// The listener of blade products' selection events in the shop: rebuilds the hero's blade with the
// chosen preset at its shop length.
#include "engine/core/Component.h"

namespace game::shop {

class NativeShopReceiver final : public engine::Behaviour {
public:
    static constexpr const char* BladeBuilderObject = "ScinObject";

    void UpdateBladeSkin(int index) { RebuildBlade(index); }
    static void RebuildBlade(int index);
};

// Makes the blade receiver the code of the blade products' "NativeShopReceiver.UpdateBladeSkin" listeners.
void RegisterShopReceivers();

}  // namespace game::shop
