#pragma once
// The listener of blade products' selection events in the shop: rebuilds the hero's blade with the
// chosen preset at its shop length.
#include "engine/core/Component.h"

namespace game::shop {

class NativeShopReceiver final : public engine::Behaviour {
public:
    static constexpr const char* BladeBuilderObject = "ScinObject";

    void UpdateBladeSkin(int index);
};

}  // namespace game::shop
